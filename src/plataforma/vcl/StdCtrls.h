// StdCtrls.h - labels, buttons, edits, memos, combo boxes, check and radio boxes, group boxes and lists.
#pragma once
#include "plataforma/vcl/Controls.h"
#include <string>

enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a);
    TTextLayout Layout() const { return m_layout; }
    void Layout(TTextLayout l);
    bool WordWrap() const { return m_quebra; }
    void WordWrap(bool v);
    // On by default: the label takes the size of its text.
    bool AutoSize() const { return m_autoTamanho; }
    void AutoSize(bool v);
    bool Transparent() const { return m_transparente; }
    void Transparent(bool v);
    bool ShowAccelChar() const { return m_acelerador; }
    void ShowAccelChar(bool v);
    // The control that the label's accelerator focuses.
    TWinControl* FocusControl() const { return m_foco; }
    void FocusControl(TWinControl* c);

protected:
    void DefinirTextoVcl(const std::string& s) override;
    void AplicarCorVcl() override;
    void AplicarFonteVcl() override;

private:
    void Ajustar();
    TAlignment m_alinhamento = taLeftJustify;
    TTextLayout m_layout = tlTop;
    bool m_quebra = false, m_autoTamanho = true, m_transparente = false, m_acelerador = true, m_corPropria = false;
    TWinControl* m_foco = nullptr;
};

// A push button. A ModalResult other than mrNone is given to the form when the button is clicked
// (before OnClick, which may put it back to mrNone). Enter clicks the Default button of the form, Esc the
// Cancel button, Alt with the caption's accelerator any button.
class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);
    TModalResult ModalResult() const { return m_resultado; }
    void ModalResult(TModalResult r) { m_resultado = r; }
    bool Default() const { return m_padrao; }
    void Default(bool v);
    bool Cancel() const { return m_cancela; }
    void Cancel(bool v) { m_cancela = v; }
    void Click() override;
    bool EventoQt(QEvent* e) override;

protected:
    TButton(TComponent* AOwner, QWidget* w);
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    bool TeclaPropriaVcl(Word vk) override;

private:
    void Ligar();
    TModalResult m_resultado = mrNone;
    bool m_padrao = false, m_cancela = false;
};

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);
    int MaxLength() const;
    void MaxLength(int n);
    bool ReadOnly() const;
    void ReadOnly(bool v);
    Char PasswordChar() const { return m_senha; }
    void PasswordChar(Char c);
    TEditCharCase CharCase() const { return m_caixa; }
    void CharCase(TEditCharCase c);
    TAlignment Alignment() const { return m_alinhamento; }
    void Alignment(TAlignment a);
    void BorderStyle(bool comBorda);
    // The grey text the empty field shows.
    std::string TextHint() const;
    void TextHint(const std::string& s);
    int SelStart() const;
    void SelStart(int i);
    int SelLength() const;
    void SelLength(int n);
    std::string SelText() const;
    void SelectAll();
    void ClearSelection();
    void Clear() { Text(""); }
    TNotifyEvent OnChange;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    void AplicarCorVcl() override;
    // The text the user left changed: CharCase, then OnChange.
    virtual void MudouVcl();

private:
    Char m_senha = 0;
    TEditCharCase m_caixa = ecNormal;
    TAlignment m_alinhamento = taLeftJustify;
};

class TMemo : public TWinControl {
public:
    explicit TMemo(TComponent* AOwner);
    TStrings& Lines() { return m_linhas; }
    bool ReadOnly() const;
    void ReadOnly(bool v);
    bool WordWrap() const { return m_quebra; }
    void WordWrap(bool v);
    TScrollStyle ScrollBars() const { return m_barras; }
    void ScrollBars(TScrollStyle s);
    void Clear() { Text(""); }
    void SelectAll();
    // Scrolls the view by the lines (down for a positive count), as the line-scroll message does.
    void RolarLinhas(int pLinhas);
    TNotifyEvent OnChange;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    void AplicarCorVcl() override;

private:
    TStrings m_linhas;
    bool m_quebra = true;
    TScrollStyle m_barras = ssNone;
    bool m_gravando = false;
};

class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    TComboBoxStyle Style() const { return m_estilo; }
    void Style(TComboBoxStyle s);
    TStrings& Items() { return m_itens; }
    int ItemIndex() const;
    void ItemIndex(int i);
    int DropDownCount() const;
    void DropDownCount(int n);
    int MaxLength() const;
    void MaxLength(int n);
    bool DroppedDown() const;
    void DroppedDown(bool v);
    // Typed characters other than Enter are ignored, in the box and in its dropped list (no type-ahead):
    // an item is only chosen by moving through the list.
    void IgnorarDigitacao(bool v);
    bool IgnoraDigitacao() const { return m_filtroDigitacao != nullptr; }
    void SelectAll();
    void Clear();
    TNotifyEvent OnChange;
    TNotifyEvent OnSelect;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    void AplicarCorVcl() override;

private:
    void Ligar();
    TStrings m_itens;
    TComboBoxStyle m_estilo = csDropDown;
    QObject* m_filtroDigitacao = nullptr;
};

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);
    // Setting a new value fires OnClick, as a click does.
    bool Checked() const { return State() == cbChecked; }
    void Checked(bool v) { State(v ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const;
    void State(TCheckBoxState s);
    bool AllowGrayed() const;
    void AllowGrayed(bool v);
    bool EventoQt(QEvent* e) override;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
};

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);
    // Checking fires OnClick; the other radio buttons of the same parent are unchecked.
    bool Checked() const;
    void Checked(bool v);
    bool EventoQt(QEvent* e) override;

protected:
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
};

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    TGroupBox(TComponent* AOwner, QWidget* w);
    std::string TextoVcl() const override;
    void DefinirTextoVcl(const std::string& s) override;
    TRect AreaDeAlinhamentoVcl() const override;
    void AplicarCorVcl() override;
};

class TListBox : public TWinControl {
public:
    explicit TListBox(TComponent* AOwner);
    TStrings& Items() { return m_itens; }
    int ItemIndex() const;
    void ItemIndex(int i);
    int Count() const { return m_itens.Count(); }
    void Clear() { m_itens.Clear(); }

protected:
    void AplicarCorVcl() override;
    TStrings m_itens;
    virtual void ItensMudaram();
};

class TCheckListBox : public TListBox {
public:
    explicit TCheckListBox(TComponent* AOwner);
    bool Checked(int i) const;
    void Checked(int i, bool v);
    TNotifyEvent OnClickCheck;

protected:
    void ItensMudaram() override;
};
