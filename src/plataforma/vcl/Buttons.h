// Buttons.h - buttons with a picture and flat tool buttons.
#pragma once
#include "plataforma/vcl/StdCtrls.h"

// A push button with a picture beside its caption.
class TBitBtn : public TButton {
public:
    explicit TBitBtn(TComponent* AOwner);
    TPicture& Glyph() { return m_figura; }
    // The glyph holds this many looks side by side (enabled, disabled ...); the button shows the first.
    int NumGlyphs() const { return m_glifos; }
    void NumGlyphs(int n);
    // A flat button shows no frame until the mouse is over it.
    bool Flat() const { return m_plano; }
    void Flat(bool v);

private:
    TPicture m_figura;
    int m_glifos = 1;
    bool m_plano = false;
};

// A button that never takes the focus; with a GroupIndex it stays down until another of the group goes down.
class TSpeedButton : public TControl {
public:
    explicit TSpeedButton(TComponent* AOwner);
    bool Flat() const { return m_plano; }
    void Flat(bool v);
    TPicture& Glyph() { return m_figura; }
    // As the bitmap button's.
    int NumGlyphs() const { return m_glifos; }
    void NumGlyphs(int n);
    int GroupIndex() const { return m_grupo; }
    void GroupIndex(int g);
    bool Down() const;
    void Down(bool v);
    bool AllowAllUp() const { return m_todosAcima; }
    void AllowAllUp(bool v) { m_todosAcima = v; }
    void Click() override;
    // The width its glyph and caption take whole in its font.
    int LarguraIdeal() const;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;

private:
    TPicture m_figura;
    bool m_plano = false, m_todosAcima = false;
    int m_grupo = 0;
    int m_glifos = 1;
};
