// Classes.h - objects, owned components, string lists, shift states and the event types of the UI layer.
#pragma once
#include "plataforma/sistema/Excecoes.h"
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A typed character as the key-press events give it (one UTF-16 unit; 0 drops the key).
using Char = char16_t;
using Word = std::uint16_t;

// An operation asked of a control in a state that does not allow it (focus on a hidden control ...).
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};

#include <typeinfo>

// A type's name as written in the code.
std::string NomeDeClasse(const std::type_info& t);

class TObject {
public:
    virtual ~TObject() = default;
    // The class name as written in the code ("TfrmMensagens", "core::TfrmAguarde").
    std::string ClassName() const;
};

// A component is freed with its owner; the owner frees the newest first.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* AOwner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return m_dono; }
    std::string Name() const { return m_nome; }
    virtual void Name(const std::string& nome) { m_nome = nome; }
    long long Tag() const { return m_tag; }
    void Tag(long long v) { m_tag = v; }

    int ComponentCount() const { return int(m_componentes.size()); }
    TComponent* Components(int i) const { return m_componentes.at(size_t(i)); }
    // The owned component of that name, letter case ignored; nullptr when none.
    TComponent* FindComponent(const std::string& nome) const;
    // Frees every owned component, newest first.
    void DestroyComponents();

protected:
    // Lets go of the owned components without freeing them (a process ending where they cannot be freed).
    void AbandonarComponentes() { m_componentes.clear(); }

private:
    TComponent* m_dono;
    std::string m_nome;
    long long m_tag = 0;
    std::vector<TComponent*> m_componentes;
};

// A list of texts bound to a control: the control is told of every change and asked to refresh
// the list before it is read (the user may have edited it).
class TStrings {
public:
    TStrings() = default;
    TStrings(const TStrings&) = delete;
    TStrings& operator=(const TStrings&) = delete;

    int Count() const;
    std::string Strings(int i) const;
    std::string operator[](int i) const { return Strings(i); }
    void Strings(int i, const std::string& s);
    int Add(const std::string& s);
    void Insert(int i, const std::string& s);
    void Delete(int i);
    void Clear();
    // Index of the text, letter case ignored as the platform's lists do; -1 when absent.
    int IndexOf(const std::string& s) const;
    // The lines joined by \r\n with a closing \r\n; the setter splits at \r\n, \n or \r.
    std::string Text() const;
    void Text(const std::string& s);
    void Assign(const std::vector<std::string>& linhas);
    std::vector<std::string> Linhas() const;
    void BeginUpdate() { ++m_atualizando; }
    void EndUpdate();

    // Layer side: how the owning control keeps the list and its widget together.
    std::function<void()> AoMudar;
    std::function<void(std::vector<std::string>&)> AoLer;

private:
    void Mudou();
    void Ler() const;
    mutable std::vector<std::string> m_linhas;
    int m_atualizando = 0;
    bool m_avisando = false;
};

// Modifier keys and mouse buttons held during an event.
enum TShiftStateItem : std::uint8_t { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };

class TShiftState {
public:
    constexpr TShiftState() = default;
    constexpr TShiftState(TShiftStateItem i) : m_bits(i) {}
    constexpr bool Contains(TShiftStateItem i) const { return (m_bits & i) != 0; }
    constexpr bool Empty() const { return m_bits == 0; }
    constexpr TShiftState& operator<<(TShiftStateItem i) { m_bits |= i; return *this; }
    constexpr TShiftState& operator>>(TShiftStateItem i) { m_bits &= std::uint8_t(~i); return *this; }
    constexpr friend TShiftState operator|(TShiftState a, TShiftState b) { TShiftState s; s.m_bits = a.m_bits | b.m_bits; return s; }
    constexpr bool operator==(const TShiftState&) const = default;

private:
    std::uint8_t m_bits = 0;
};
constexpr TShiftState operator|(TShiftStateItem a, TShiftStateItem b) { return TShiftState(a) | TShiftState(b); }

struct TPoint {
    int X = 0, Y = 0;
    bool operator==(const TPoint&) const = default;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    bool operator==(const TRect&) const = default;
};

enum TMouseButton { mbLeft, mbRight, mbMiddle };

using TNotifyEvent = std::function<void(TObject* Sender)>;
using TKeyEvent = std::function<void(TObject* Sender, Word& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, Char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

// Runs an event handler as the event loop does: an EAbort ends it silently, any other exception goes to
// Application->HandleException. Called inside another handler it runs the handler directly, so that the
// exception reaches the outer handler as a direct call would.
void DispararEvento(TObject* Sender, const std::function<void()>& acao);
