#pragma once

#include <vector>

#include "engine/platform/random.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

namespace tolltown {

struct ParticleStyle {
    MeshRef Shape;  ///< A small cube when none.
    std::vector<Color> Palette{Colors::White};
    int Burst = 20;      ///< Emitted at once by Play().
    float Rate = 0;      ///< Emitted per second while playing.
    float Duration = 0;  ///< Of the steady emission; Infinity goes on until Stop().
    Vec2 Life{0.6f, 1};  ///< Ranges are (least, most).
    Vec2 Speed{3, 6};
    Vec2 Size{0.2f, 0.4f};
    float Spread = 60;  ///< Degrees around the object's up axis.
    float Radius = 0;   ///< Of the ball in which particles are born.
    float Gravity = 9;
    float Drag = 0;
    float Spin = 360;  ///< Degrees per second, at most.
    float EndScale = 0;
    bool Fades = false;
};

struct Particle {
    Vec3 Position;
    Vec3 Velocity;
    Vec3 SpinAxis = AxisY;
    float Spin = 0;  ///< Degrees per second.
    float Size = 1;
    float Age = 0;
    float Life = 1;
    Color Paint;
};

/// Emits small meshes into the world. Hiding the object clears them.
class ParticleSystem : public Listed<ParticleSystem> {
public:
    explicit ParticleSystem(ParticleStyle style = {}) : Style(std::move(style)) {}

    ParticleStyle Style;
    bool PlayOnEnable = false;

    void Play();
    void Stop();  ///< Living particles go on.
    void Clear();
    bool IsPlaying() const;  ///< Emitting, or some particle still lives.

    /// For the renderer.
    const MeshRef& Shape() const;
    const std::vector<Particle>& Particles() const { return _particles; }
    Mat4 MatrixOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void OnAttach() override;
    void Emit(int count);

    RandomStream _random;
    std::vector<Particle> _particles;
    float _secondsToEmit = 0;
    float _owed = 0;  // The fraction of a particle that earlier frames left over.
};

}  // namespace tolltown
