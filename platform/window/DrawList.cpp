/*
 * Reads the scene into the flat lists that make up one frame. Collect takes meshes, lines and
 * colliders as solids, then walks each root canvas for elements and views. The helpers append to
 * lists their callers hand them, so order is kept by holding things back: blended solids wait
 * until the opaque ones are in, and overlay elements wait until the world-space ones are. Views
 * are found during the canvas walk but get their solids last, once the solid list is complete.
 */
#include "platform/window/DrawList.h"

#include <algorithm>
#include <array>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/input/Input.h"
#include "platform/mesh/MeshFilter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RenderImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

// Looks at the object and the pending destruction only; the component's own enabled state is not
// tested here.
bool Visible(const Component& component) {
    return component.gameObject().activeInHierarchy() && !component.isMarkedForDestruction();
}

// The renderer that shows a collider's shape: the one on its object, else the nearest one above it;
// nullptr when there is none.
const MeshRenderer* ShapeRenderer(const GameObject& object) {
    // The renderer test comes first, so an object with both a renderer and a mesh filter yields
    // its renderer. Only a filter without a renderer ends the walk with nothing.
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (const auto* renderer = at->gameObject().GetComponent<MeshRenderer>()) return renderer;
        if (at->gameObject().GetComponent<MeshFilter>()) return nullptr;  // that object shows its own mesh
    }
    return nullptr;
}

// Content without art gives an object a renderer and colliders but no mesh: the renderer then shows
// the colliders' shapes in its material. Colliders without any renderer stand in by their layer's colour.
void AddCollider(const Collider& collider, std::vector<DrawList::Solid>& solids,
                 std::vector<DrawList::Solid>& blended) {
    const GameObject& object = collider.gameObject();
    // An object with a mesh filter is handled by the mesh loop in Collect. The filter alone is
    // enough to keep the collider out, even when its mesh is absent or empty.
    if (collider.isTrigger() || !Visible(collider) || object.GetComponent<MeshFilter>()) return;
    Color color = DrawList::StandInColor(object.layer());
    if (const MeshRenderer* renderer = ShapeRenderer(object)) {
        // A disabled renderer hides the shape altogether; it does not fall back to the layer's
        // colour as a collider without a renderer does.
        if (!renderer->isActiveAndEnabled()) return;  // hidden on purpose
        color = DrawList::MaterialColor(renderer->material());
    }
    if (color.a <= 0.0f) return;
    const glm::mat4 world = collider.transform().localToWorldMatrix();
    DrawList::Solid solid;
    solid.color = color;
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        solid.shape = DrawList::Shape::Box;
        // Each glm call multiplies on the right, so the unit cube is first scaled, then moved to
        // the collider's centre, then put through the object's transform. Size (2, 4, 2) at centre
        // (0, 2, 0) spans y from 0 to 4 in the object's space.
        solid.model = glm::scale(glm::translate(world, box->center()), box->size());
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        solid.shape = DrawList::Shape::Sphere;
        // The unit sphere has radius 0.5, so the scale is the diameter: radius 3 gives 6, and 0.5
        // * 6 is 3 again.
        solid.model = glm::scale(glm::translate(world, sphere->center()), Vector3(sphere->radius() * 2.0f));
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) {
        solid.shape = DrawList::Shape::Capsule;
        // The turn comes after the move to the centre and before the scale, so the capsule turns
        // about its own centre and is still stretched along its own length. Direction 0 ends along
        // x, 2 along z, and other values stay along y.
        glm::mat4 model = glm::translate(world, capsule->center());
        // The unit capsule lies along y; turn it onto the collider's axis.
        if (capsule->direction() == 0) model = glm::rotate(model, glm::radians(90.0f), Vector3(0, 0, 1));
        if (capsule->direction() == 2) model = glm::rotate(model, glm::radians(90.0f), Vector3(1, 0, 0));
        const float diameter = capsule->radius() * 2.0f;
        // A capsule cannot be shorter than its two caps, so a height below the diameter is raised
        // to it. The unit capsule is 2 high, hence the half: radius 0.5 and height 3 scale by (1,
        // 1.5, 1).
        const float height = std::max(capsule->height(), diameter);
        solid.model = glm::scale(model, Vector3(diameter, height * 0.5f, diameter));
    } else {
        return;
    }
    (color.a < 1.0f ? blended : solids).push_back(std::move(solid));
}

// Each piece of a line is a rod: a unit box stretched from one point to the next.
void AddLine(const LineRenderer& line, std::vector<DrawList::Solid>& solids, std::vector<DrawList::Solid>& blended) {
    if (line.color.a <= 0.0f) return;
    const std::vector<Vector3>& points = line.Positions();
    // Starts at the second point, so a line of no points or one point adds nothing. The points are
    // used as they stand, without the object's transform.
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 from = points[i - 1], to = points[i];
        const float length = glm::length(to - from);
        // Points that coincide have no direction, and the division by length below would break
        // down; the piece is skipped and the next one starts from its end point.
        if (length <= 1e-5f) continue;
        DrawList::Solid solid;
        solid.shape = DrawList::Shape::Box;
        solid.color = line.color;
        // The box's z axis becomes the line's direction, so length goes into the z scale and width
        // into x and y. From (0, 0, 0) to (0, 0, 4) the centre is (0, 0, 2) and the box reaches z
        // 0 to 4.
        const Quaternion turn = Math::FromToRotation(Vector3(0.0f, 0.0f, 1.0f), (to - from) / length);
        solid.model = glm::translate(glm::mat4(1.0f), (from + to) * 0.5f) * glm::mat4_cast(turn) *
                      glm::scale(glm::mat4(1.0f), Vector3(line.width, line.width, length));
        (line.color.a < 1.0f ? blended : solids).push_back(std::move(solid));
    }
}

// The rect an element lays out in: its own RectTransform's, else the nearest one above it inside the
// canvas, else the canvas itself (the whole screen for a screen-space root).
bool ElementRect(const GameObject& object, const Canvas& root, Rect& rect, float& scale) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        if (const auto* layout = at->gameObject().GetComponent<RectTransform>()) {
            rect = layout->screenRect();
            const Rect local = layout->rect();
            // Frame units per layout unit, used to size text. A rect 50 high in layout and 100
            // high on screen gives 2, so a font size of 20 becomes 40. A rect without height gives
            // 1 instead of a division by zero.
            scale = local.height != 0.0f ? rect.height / local.height : 1.0f;
            return true;
        }
        // Tested after the lookup, so the root's own RectTransform still counts but nothing above
        // the canvas does.
        if (&at->gameObject() == &root.gameObject()) break;
    }
    // Only an overlay canvas may fall back to the whole screen. In the other modes an element
    // without a RectTransform up to its root has no rect, and the caller drops it.
    if (root.renderMode != Canvas::RenderMode::ScreenSpaceOverlay) return false;
    rect = Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    scale = 1.0f;
    return true;
}

// What every element of one frame is laid out against.
struct ElementContext {
    // Changes with each root canvas, while the other fields are set once per frame. AddElements
    // dereferences it unchecked, so it must be set before the walk.
    const Canvas* root = nullptr;
    std::vector<DrawList::View>* views = nullptr;
    const Button* pressedButton = nullptr;
    bool hasCamera = false;
    // Read only when hasCamera is true; the defaults are plain world axes.
    Vector3 cameraRight{1.0f, 0.0f, 0.0f};
    Vector3 cameraUp{0.0f, 1.0f, 0.0f};
};

// The button an element belongs to: the nearest one on it or above it inside its canvas.
const Button* OwningButton(const GameObject& object, const Canvas& root) {
    for (const Transform* at = &object.transform(); at; at = at->parent()) {
        // A disabled button does not end the search: an enabled one further up can still own the
        // element.
        if (const auto* button = at->gameObject().GetComponent<Button>();
            button && button->isActiveAndEnabled())
            return button;
        if (&at->gameObject() == &root.gameObject()) break;
    }
    return nullptr;
}

// The button a finger that is down presses: the one the event system's hit test finds under it.
const Button* PressedButton() {
    const EventSystem* events = EventSystem::current.Get();
    // Without a usable event system or a pointer that is down there is no pressed button, and no
    // element is marked pressed.
    if (!events || !events->isActiveAndEnabled() || !Input::GetPointer()) return nullptr;
    const Vector3 pointer = Input::pointerPosition();
    GameObject* top = events->RaycastTop(Vector2(pointer.x, pointer.y));
    // The hit is often on something inside a button, so the walk climbs from there. AddElements
    // compares the result by address with each element's owning button, which marks the button's
    // label and icon along with its image.
    for (const Transform* at = top ? &top->transform() : nullptr; at; at = at->parent()) {
        if (const auto* button = at->gameObject().GetComponent<Button>()) return button;
    }
    return nullptr;
}

// Rounded corners for buttons and sprites, the lip of a button that can be pressed. In screen pixels,
// capped by the screen's size; on a world canvas in its plane's units, by the rect's size alone.
void StyleElement(DrawList::Element& element, const Image& image, const Button* button, bool world) {
    const Rect& r = element.screenRect;
    const float shortSide = std::min(r.width, r.height);
    // True only for an image on the button's own object; an icon deeper inside the button gets no
    // lip, and rounded corners only if it names a sprite.
    const bool ownImage = button && &button->gameObject() == &image.gameObject();
    if (world) {
        if (ownImage || !image.sprite.empty()) element.cornerRadius = 0.22f * shortSide;
        if (ownImage && !element.greyed) element.raise = 0.1f * r.height;
        return;
    }
    // Two per cent of the screen's height. On a screen 1000 high the cap is 20 pixels: a 200 x 50
    // button gets corners of 11, while a 300 x 200 one would get 44 and is held to 20.
    const float cap = 0.02f * static_cast<float>(Screen::height());
    if (ownImage || !image.sprite.empty()) element.cornerRadius = std::min(0.22f * shortSide, cap);
    if (ownImage && !element.greyed) element.raise = std::clamp(0.1f * r.height, 2.0f, cap * 0.5f);
}

// Walks depth first, an object's own graphics before its children and siblings in order, so what
// comes later in out lies on top. An inactive or dying object takes its whole branch with it.
void AddElements(const GameObject& object, const ElementContext& context,
                 std::vector<DrawList::Element>& out) {
    if (!object.activeInHierarchy() || object.isMarkedForDestruction()) return;
    const Canvas& root = *context.root;
    // A disabled canvas inside the root hides its branch. An enabled one is walked as part of the
    // root, in the root's render mode.
    if (const auto* nested = object.GetComponent<Canvas>(); nested && nested != &root && !nested->enabled())
        return;
    const Button* button = nullptr;
    // The owner is the same for all graphics on one object, so it is looked up once, and only if
    // one of them is enabled. The flag is needed because nullptr is a valid answer.
    bool buttonLooked = false;
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->isActiveAndEnabled()) continue;
        if (!buttonLooked) {
            button = OwningButton(object, root);
            buttonLooked = true;
        }
        // A RenderImage becomes a view, not an element. This happens before the colour and alpha
        // steps, so neither its colour nor a canvas group affects the view.
        if (const auto* render = dynamic_cast<const RenderImage*>(graphic)) {
            const Camera* camera = render->sourceCamera.Get();
            if (!camera || !camera->isActiveAndEnabled() || root.renderMode == Canvas::RenderMode::WorldSpace)
                continue;
            DrawList::View view;
            float unused = 1.0f;
            // ElementRect must run first, as it fills the rect tested after it. An empty rect is
            // turned away here because the aspect ratio below divides by its height.
            if (!ElementRect(object, root, view.screenRect, unused) || view.screenRect.width <= 0.0f ||
                view.screenRect.height <= 0.0f)
                continue;
            view.view = camera->worldToCameraMatrix();
            view.projection = camera->ProjectionMatrix(view.screenRect.width / view.screenRect.height);
            view.cameraPosition = camera->transform().position();
            view.farClipPlane = camera->farClipPlane;
            view.clearColor = camera->backgroundColor;
            view.name = object.name;
            context.views->push_back(std::move(view));
            continue;
        }
        DrawList::Element element;
        element.name = object.name;
        element.color = graphic->color;
        element.color.a *= CanvasGroup::EffectiveAlpha(object);
        if (element.color.a <= 0.0f) continue;
        float scale = 1.0f;
        if (!ElementRect(object, root, element.screenRect, scale)) continue;
        // Greying comes before the pressed state and StyleElement, which both read it: a greyed
        // button is neither pressed nor raised.
        if (button && !button->IsInteractable()) {
            element.greyed = true;
            element.color = DrawList::Greyed(element.color);
        }
        // The first test matters: without it, an element with no button would equal a null
        // pressedButton and show as pressed whenever no finger is down.
        element.pressed = button && button == context.pressedButton && !element.greyed;
        if (const auto* image = dynamic_cast<const Image*>(graphic)) {
            element.kind = DrawList::Element::Kind::Image;
            element.fillAmount = std::clamp(image->fillAmount, 0.0f, 1.0f);
            // An empty bar adds no element, but the object's other graphics and its children are
            // still visited.
            if (element.fillAmount <= 0.0f) continue;
            StyleElement(element, *image, button, root.renderMode == Canvas::RenderMode::WorldSpace);
        } else if (const auto* text = dynamic_cast<const Text*>(graphic)) {
            if (text->text.empty()) continue;
            element.kind = DrawList::Element::Kind::Text;
            element.text = text->text;
            element.fontSize = text->fontSize * scale;
        } else {
            continue;
        }
        // On a world canvas the rect is in the canvas plane. Only the canvas's position and
        // rotation are applied, so lengths in the rect are already world lengths. With the canvas
        // unrotated at (0, 3, 0), the rect point (1, 0.5) lands at (1, 3.5, 0).
        if (root.renderMode == Canvas::RenderMode::WorldSpace) {
            element.worldSpace = true;
            const Transform& plane = root.transform();
            const Rect& r = element.screenRect;
            // Bottom left, bottom right, top right, top left. The text step below relies on this
            // order: 0 and 2 are opposite corners, 0 to 1 is the width and 0 to 3 the height.
            const std::array<Vector2, 4> corners{Vector2(r.xMin(), r.yMin()), Vector2(r.xMax(), r.yMin()),
                                                 Vector2(r.xMax(), r.yMax()), Vector2(r.xMin(), r.yMax())};
            for (std::size_t i = 0; i < 4; ++i)
                element.worldCorners[i] =
                    plane.position() + plane.rotation() * Vector3(corners[i].x, corners[i].y, 0.0f);
            if (element.kind == DrawList::Element::Kind::Text && context.hasCamera) {
                // Turned to the camera about the rect's centre, keeping its size.
                auto& w = element.worldCorners;
                const Vector3 centre = (w[0] + w[2]) * 0.5f;
                const Vector3 across = context.cameraRight * (0.5f * glm::length(w[1] - w[0]));
                const Vector3 up = context.cameraUp * (0.5f * glm::length(w[3] - w[0]));
                w = {centre - across - up, centre + across - up, centre + across + up, centre - across + up};
            }
        }
        out.push_back(std::move(element));
    }
    const Transform& transform = object.transform();
    for (std::size_t i = 0; i < transform.childCount(); ++i)
        AddElements(transform.GetChild(i).gameObject(), context, out);
}

}  // namespace

Color DrawList::StandInColor(int layer) {
    // Muted and far from each other, none near the sky's blue.
    static constexpr std::array<Color, 10> palette{
        Color(0.62f, 0.60f, 0.55f),  // 0: the default layer, floors and roads
        Color(0.45f, 0.55f, 0.75f), Color(0.70f, 0.70f, 0.70f),
        Color(0.55f, 0.45f, 0.65f), Color(0.40f, 0.60f, 0.85f),
        Color(0.55f, 0.75f, 0.45f), Color(0.58f, 0.40f, 0.22f),  // 6: grounds, earth brown
        Color(0.80f, 0.75f, 0.30f), Color(0.90f, 0.35f, 0.15f),  // 8: characters, bright orange
        Color(0.35f, 0.35f, 0.40f)};
    // The modulo wraps layers onto the ten colours, so layer 12 looks like layer 2. The clamp
    // comes first: -1 counts as 0, and 40 as 31, which gives colour 1.
    return palette[static_cast<std::size_t>(std::clamp(layer, 0, 31)) % palette.size()];
}

Color DrawList::MaterialColor(const Material& material) {
    // A given colour is returned whole, with its own alpha; the material's alpha() is applied only
    // to placeholders.
    if (material.hasColor()) return material.color();
    static constexpr std::array<Color, 8> placeholders{Color(0.76f, 0.70f, 0.50f),   // sand
                                                       Color(0.55f, 0.60f, 0.35f),   // olive
                                                       Color(0.50f, 0.65f, 0.50f),   // sage
                                                       Color(0.45f, 0.50f, 0.62f),   // slate
                                                       Color(0.62f, 0.55f, 0.70f),   // lavender
                                                       Color(0.55f, 0.42f, 0.32f),   // clay
                                                       Color(0.62f, 0.62f, 0.60f),   // stone
                                                       Color(0.35f, 0.58f, 0.55f)};  // teal
    std::uint32_t hash = 2166136261u;  // FNV-1a: the same name gives the same colour on every run
    // Reading the name as unsigned char keeps bytes above 127 from being sign-extended, which
    // would change the hash between platforms. The multiplication is meant to wrap at 32 bits.
    for (unsigned char c : material.name) hash = (hash ^ c) * 16777619u;
    return placeholders[hash % placeholders.size()].WithAlpha(material.alpha());
}

Color DrawList::Greyed(Color color) {
    // The weights add up to 1, so grey stays within 0..1 for such colours and dimmed within
    // 0.55..0.85: black gives 0.55, pure red 0.64, white 0.85.
    const float grey = 0.30f * color.r + 0.59f * color.g + 0.11f * color.b;
    const float dimmed = 0.55f + 0.3f * grey;  // every greyed button alike, a lighter one a little lighter
    return {dimmed, dimmed, dimmed, color.a};
}

DrawList DrawList::Collect(int screenWidth, int screenHeight) {
    DrawList list;
    // Without an engine the caller gets the defaults: no camera, the sky colour and empty lists.
    if (!Engine::Exists()) return list;
    if (const Camera* camera = Camera::main()) {
        list.hasCamera = true;
        list.view = camera->worldToCameraMatrix();
        // The height is raised to at least 1, so a window of height 0 does not divide by zero.
        list.projection = camera->ProjectionMatrix(static_cast<float>(screenWidth) /
                                                   static_cast<float>(std::max(screenHeight, 1)));
        list.cameraPosition = camera->transform().position();
        list.clearColor = camera->backgroundColor;
    }

    // Blended solids from all three sources wait here, because they must follow every opaque solid
    // from those sources.
    std::vector<Solid> blended;
    if (RenderRegistry* registry = RenderRegistry::Find()) {
        for (MeshFilter* filter : registry->meshFilters()) {
            if (!Visible(*filter) || !filter->sharedMesh() || filter->sharedMesh()->triangles().empty())
                continue;
            Solid solid;
            solid.mesh = filter->sharedMesh();
            solid.model = filter->transform().localToWorldMatrix();
            // A filter without a renderer is still drawn, in its layer's colour, while a disabled
            // renderer hides the mesh.
            if (const auto* renderer = filter->GetComponent<MeshRenderer>()) {
                if (!renderer->isActiveAndEnabled()) continue;
                solid.color = MaterialColor(renderer->material());
                solid.depthShade = renderer->material().GetFloat(Material::depthShadeProperty);
            } else {
                solid.color = StandInColor(filter->gameObject().layer());
            }
            if (solid.color.a <= 0.0f) continue;
            (solid.color.a < 1.0f ? blended : list.solids).push_back(std::move(solid));
        }
    }
    if (RenderRegistry* registry = RenderRegistry::Find()) {
        for (const LineRenderer* line : registry->lineRenderers()) AddLine(*line, list.solids, blended);
    }
    if (PhysicsWorld* physics = PhysicsWorld::Find()) {
        std::vector<Collider*> colliders;
        // The physics world is asked by region, so a huge box around the origin stands in for the
        // whole scene.
        physics->CollectInBox(Bounds(Vector3(0.0f), Vector3(1e6f)), colliders);
        for (const Collider* collider : colliders) AddCollider(*collider, list.solids, blended);
    }
    list.solids.insert(list.solids.end(), std::make_move_iterator(blended.begin()),
                       std::make_move_iterator(blended.end()));
#ifdef DIGSITE_DEVELOPER_BUILD
    AddDeveloperDrawings(list.solids);
#endif

    std::vector<Element> overlay;
    ElementContext context;
    context.views = &list.views;
    context.pressedButton = PressedButton();
    if (const Camera* camera = Camera::main()) {
        context.hasCamera = true;
        context.cameraRight = camera->transform().right();
        context.cameraUp = camera->transform().up();
    }
    for (const Canvas* canvas : Canvas::ActiveRootCanvases()) {
        // Render modes other than world space all go to overlay, which is appended after this loop
        // so that it lies over the world-space elements whatever order the canvases come in.
        auto& target = canvas->renderMode == Canvas::RenderMode::WorldSpace ? list.elements : overlay;
        context.root = canvas;
        AddElements(canvas->gameObject(), context, target);
    }
    list.elements.insert(list.elements.end(), std::make_move_iterator(overlay.begin()),
                         std::make_move_iterator(overlay.end()));
    // A view's stage lies far from the world: what stands within its camera's reach is its own.
    for (View& view : list.views) {
        for (const Solid& solid : list.solids) {
            // Column 3 of the model matrix is the solid's origin. The distance is taken to that
            // point, not to the solid's surface, and in all directions, behind the camera too.
            // Solids are copied, so they also stay in the main list.
            if (glm::length(Vector3(solid.model[3]) - view.cameraPosition) <= view.farClipPlane)
                view.solids.push_back(solid);
        }
    }
    return list;
}
