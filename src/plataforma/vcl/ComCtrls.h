// ComCtrls.h - page controls with tab sheets, and progress bars.
#pragma once
#include "plataforma/vcl/Controls.h"
#include <string>

class TPageControl;

// A page of a page control: its tab shows the caption; new TTabSheet(pageControl) adds the page.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    TPageControl* PageControl() const;
    void PageControl(TPageControl* p);
    bool TabVisible() const { return m_abaVisivel; }
    void TabVisible(bool v);
    int PageIndex() const;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    void AplicarVisivelVcl() override {}
    void AplicarCorVcl() override { PreencherFundo(); }

private:
    std::string m_titulo;
    bool m_abaVisivel = true;
};

class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;
    int PageCount() const { return int(m_paginas.size()); }
    TTabSheet* Pages(int i) const { return m_paginas.at(size_t(i)); }
    TTabSheet* ActivePage() const;
    void ActivePage(TTabSheet* p);
    int ActivePageIndex() const;
    void ActivePageIndex(int i);
    // The user chose another tab (a page set by code fires nothing).
    TNotifyEvent OnChange;

protected:
    void InserirFilhoVcl(TControl* c) override;
    void RemoverFilhoVcl(TControl* c) override;

private:
    friend class TTabSheet;
    std::vector<TTabSheet*> m_paginas;
    bool m_porCodigo = false;
};

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* AOwner);
    int Min() const;
    void Min(int v);
    int Max() const;
    void Max(int v);
    int Position() const;
    void Position(int v);
    int Step() const { return m_passo; }
    void Step(int v) { m_passo = v; }
    void StepIt() { Position(Position() + m_passo); }
    void StepBy(int d) { Position(Position() + d); }

private:
    int m_passo = 10;
};

// A progress gauge counted as Progress of MaxValue.
class TGauge : public TProgressBar {
public:
    using TProgressBar::TProgressBar;
    int Progress() const { return Position(); }
    void Progress(int v) { Position(v); }
    int MaxValue() const { return Max(); }
    void MaxValue(int v) { Max(v); }
};

// A whole number with up and down arrows.
class TSpinEdit : public TWinControl {
public:
    explicit TSpinEdit(TComponent* AOwner);
    int Value() const;
    void Value(int v);
    int MinValue() const;
    void MinValue(int v);
    int MaxValue() const;
    void MaxValue(int v);
    int Increment() const;
    void Increment(int v);
    void SelectAll();
    TNotifyEvent OnChange;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
};
