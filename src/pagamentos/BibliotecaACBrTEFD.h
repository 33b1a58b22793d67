// BibliotecaACBrTEFD.h - the hidden host of the TEF managers' component, made once per run after the login and
// released when the program closes.
#pragma once
#include "pagamentos/bibliotecaTEF.Classes.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/vcl/Classes.h"
#include "plataforma/vcl/Forms.h"
#include <memory>
#include <string>

namespace pagamentos {

// The host's copy of the component's last response: what the callers read of it.
struct TACBrTEFDResp {
    Currency ValorTotal, ValorOriginal, Desconto;
    int TipoTransacao = 0;
    std::string NomeAdministradora, Rede, NSU;
    int QtdParcelas = 0;
    std::string TextoEspecialOperador;
    TStrings ImagemComprovante1aVia, ImagemComprovante2aVia;
};

class TFBibliotecaACBrTEFD : public TForm {
public:
    explicit TFBibliotecaACBrTEFD(TComponent* AOwner);
    ~TFBibliotecaACBrTEFD() override;

    // Makes the host owned by the calling form unless it exists.
    static void Criar(TForm* pChamador);
    static void Destruir();

    // Activates the manager and opens a TEF sale of the value (2 decimals); settles it and deactivates.
    static void Ini(double pValorVenda);
    static void Fim();
    // A payment that is not TEF; true when recorded (always true with ACBr TEF off).
    static bool AdicionarPgtoOutros(double pValor);
    // The manager answers; confirms or cancels every pending transaction (false when it did not).
    bool TefAtivo(TForm* pChamadoPeloForm);
    bool TefConfirm(TForm* pChamadoPeloForm);
    bool TefCancel(TForm* pChamadoPeloForm);
    void ResetNew(TForm* pChamadoPeloForm);
    // The manager's administrative function; true when the component accepted it.
    bool ADM();
    // One card (tTefCrt), cheque (tTefChq) or other payment (tTefNda) of the TEF sale; installments -1 are asked.
    // True when it was accepted.
    bool AdicionarPagamento(TFrmFuncoesTEF_Tela pTefOperacao, int pTipoDoc_TpDoc, const std::string& pTipoDoc_Cartao,
                            Currency pValor, int pCrtQtParcelas);
    // A new empty last response.
    void vResp_Ini();
    // The last operation gave a TEF response; the response itself (never null).
    bool getResp_TemTEF() const { return vResp_TemTEF; }
    const TACBrTEFDResp& getResp() const { return *vResp; }

protected:
    std::unique_ptr<TACBrTEFDResp> vResp;
    bool vResp_TemTEF = false;
    std::string vResp_MsgInf;
};

extern TFBibliotecaACBrTEFD* FBibliotecaACBrTEFD;

} // namespace pagamentos
