#pragma once

class GameObject;
class QuarnSdk;

// The legacy SDK's debug view, a developer-build screen: one button per DEBUG_ operation of the facade,
// a label with the SDK log (QuarnSdkLogController) and its clear button. Made inactive; the SDK's
// start-up shows it when "max_debugViewEnabled" is set.
namespace QuarnSdkDebugView {
GameObject& Build(QuarnSdk& facade);
}
