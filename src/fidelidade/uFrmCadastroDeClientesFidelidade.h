// uFrmCadastroDeClientesFidelidade.h - the screen "Cadastro de Cartão Fidelidade" and the plain class behind it: a
// customer of CLIE01 by its code and the loyalty card number kept in DOCCLIE.
#pragma once
#include "core/bibliotecaMoldura.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/vcl/Buttons.h"
#include "plataforma/vcl/ExtCtrls.h"
#include "plataforma/vcl/Forms.h"
#include "plataforma/vcl/StdCtrls.h"
#include <optional>
#include <string>

namespace fidelidade {

// QryClie01: one customer.
struct TClienteCartao {
    std::string CodClie, Nome, DocClie;
    bool TemCartao() const;
};

enum class TCartaoGravacao {
    Gravado,
    Vazio,          // the card number is blank
    JaTemCartao,    // the customer got a card meanwhile (or is gone): nothing written
    CartaoDeOutro,  // the number belongs to another customer (UK_CLIE01_1)
    NaoGravado      // the database refused; already shown by the SQL routines
};

inline constexpr const char* kCartaoNaoEncontrado = "Não foi possível localizar esse cliente!";
inline constexpr const char* kCartaoNaoPreenchido = "Cartão fidelidade não foi preenchido, verifique!";
inline constexpr core::TCaixa cCartaoCaixa{500, 220};

class TCartaoFidelidade {
public:
    explicit TCartaoFidelidade(TIBCConnection& pBanco) : m_banco(pBanco) {}

    // A typed code padded on the left with "0" to 6 characters; empty stays empty.
    static std::string Codigo(const std::string& pTexto);
    // The customer of the code (nothing for "-1" or an unknown code).
    std::optional<TClienteCartao> Carregar(const std::string& pCodClie);
    // Writes the trimmed card number into DOCCLIE alone, only while the customer has none. pOutro gets
    // "code - name" of the customer who already holds the number.
    TCartaoGravacao Gravar(const std::string& pCodClie, const std::string& pCartao, std::string& pOutro);
    // The refusal of a number that another customer holds.
    static std::string MensagemDeOutro(const std::string& pOutro);

private:
    std::string DonoDoCartao(const std::string& pCodClie, const std::string& pCartao);
    TIBCConnection& m_banco;
};

class TfrmCadastroDeClientesFidelidade : public TForm {
public:
    explicit TfrmCadastroDeClientesFidelidade(TComponent* AOwner);
    ~TfrmCadastroDeClientesFidelidade() override;

    TPanel* pnlDados;
    TLabel* lblCodClie;
    TEdit* edCodClie;
    TSpeedButton* btnPesquisa;
    TLabel* lblNome;
    TEdit* edNome;
    TLabel* lblCartao;
    TEdit* dbCartaoFidelidade;
    TPanel* pnlBotoes;
    TBitBtn* BtnOK;
    TBitBtn* BtnCancelar;

    // QryClie01: the loaded customer, and whether it is being edited.
    std::optional<TClienteCartao> vCliente;
    bool vEditando = false;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edCodClieExit(TObject* Sender);
    void edCodClieKeyPress(TObject* Sender, Char& Key);
    void btnPesquisaClick(TObject* Sender);
    void BtnOKClick(TObject* Sender);
    void BtnCancelarClick(TObject* Sender);

    // Loads the customer of the code ("-1": none, the screen emptied).
    void CarregarCliente(const std::string& pCodClie);

private:
    void Mostrar();
    void CodigoTratar();
    bool m_tratando = false;
};

extern TfrmCadastroDeClientesFidelidade* frmCadastroDeClientesFidelidade;

} // namespace fidelidade
