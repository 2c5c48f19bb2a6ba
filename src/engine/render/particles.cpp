/*
 * Simulates particles in world space and works out their matrices and colours from their age. Play
 * sets the time left for steady emission and lets out the burst. Update then moves the living
 * particles, removes the expired ones and emits new ones last, so a newcomer is not moved in the
 * frame of its birth.
 */
#include "engine/render/particles.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_builder.h"
#include "engine/scene/time.h"

namespace tolltown {
namespace {

constexpr std::size_t MostParticles = 1000;

/// A direction within `degrees` of straight up; all are equally likely.
Vec3 RoughlyUp(RandomStream& random, float degrees) {
    // Slices of equal height cut equal areas from a sphere, so an even choice of height favours no
    // direction. At 180 degrees the range is -1 to 1, the whole sphere, which serves for spin
    // axes.
    const float up = random.Range(std::cos(glm::radians(degrees)), 1.0f);
    const float around = random.Range(0.0f, 2 * Pi);
    const float out = std::sqrt(std::max(0.0f, 1 - up * up));
    return {out * std::sin(around), up, out * std::cos(around)};
}

}  // namespace

void ParticleSystem::OnAttach() {
    _random = RandomStream(Owner().Id());
}

void ParticleSystem::OnEnable() {
    Listed::OnEnable();
    if (PlayOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Listed::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    if (!IsRunning()) return;
    _secondsToEmit = Style.Duration;
    Emit(Style.Burst);
}

void ParticleSystem::Stop() {
    _secondsToEmit = 0;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

bool ParticleSystem::IsPlaying() const {
    return _secondsToEmit > 0 || !_particles.empty();
}

void ParticleSystem::Update() {
    const float seconds = Time::Delta();
    // The exponential makes drag independent of the frame rate: two frames of 0.01 seconds slow a
    // particle as much as one of 0.02.
    const float slowing = std::exp(-Style.Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = (particle.Velocity - AxisY * (Style.Gravity * seconds)) * slowing;
        particle.Position += particle.Velocity * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Life; });

    // The last frame emits just for the time that is left. An infinite duration stays infinite
    // after the subtraction.
    const float emitting = std::min(seconds, _secondsToEmit);
    _secondsToEmit -= emitting;
    // At a rate of 10, a frame of 0.02 seconds owes 0.2 particles. Carrying the remainder over
    // keeps slow rates from being lost to rounding.
    _owed += Style.Rate * emitting;
    const int due = ToInt(_owed);
    _owed -= float(due);
    Emit(due);
}

void ParticleSystem::Emit(int count) {
    auto within = [this](Vec2 range) { return _random.Range(range.x, range.y); };
    // Particles beyond the limit are dropped, not postponed, since Update has already taken them
    // off what it owes.
    for (int i = 0; i < count && _particles.size() < MostParticles; ++i) {
        const Vec3 direction = Owner().Rotation() * RoughlyUp(_random, Style.Spread);
        _particles.push_back({.Position = Owner().Position() + _random.InsideSphere() * Style.Radius,
                              .Velocity = direction * within(Style.Speed),
                              .SpinAxis = RoughlyUp(_random, 180),
                              .Spin = within({-Style.Spin, Style.Spin}),
                              .Size = within(Style.Size),
                              .Life = within(Style.Life),
                              .Paint = Style.Palette.empty() ? Colors::White : _random.Pick(Style.Palette)});
    }
}

const MeshRef& ParticleSystem::Shape() const {
    static const MeshRef cube = MeshBuilder().Box({}, Vec3(1), Colors::White).Build();
    return Style.Shape ? Style.Shape : cube;
}

Mat4 ParticleSystem::MatrixOf(const Particle& particle) const {
    // Slow to change at first, so that a particle keeps its size for most of its life.
    const float spent = InverseLerp(0, particle.Life, particle.Age);
    // Halfway through its life, a particle with an EndScale of 0 still has 75% of its size, as 0.5
    // squared is 0.25.
    const float size = particle.Size * Lerp(1.0f, Style.EndScale, spent * spent);
    const Mat4 moved = glm::translate(Mat4(1), particle.Position);
    return glm::scale(glm::rotate(moved, glm::radians(particle.Spin * particle.Age), particle.SpinAxis), Vec3(size));
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    if (!Style.Fades) return particle.Paint;
    return particle.Paint.WithAlpha(particle.Paint.A * (1 - InverseLerp(0, particle.Life, particle.Age)));
}

}  // namespace tolltown
