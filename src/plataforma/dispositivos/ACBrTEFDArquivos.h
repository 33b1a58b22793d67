// ACBrTEFDArquivos.h - the managers that exchange request and response files: each has its folder and files
// (Windows paths under the work root); the request is written as its temporary file and renamed, the manager
// acknowledges with its status file and answers in its response file. Lines "NNN-NNN = value", Windows-1252,
// CR LF.
#pragma once
#include "plataforma/dispositivos/ACBrTEFD.h"
#include <string>

struct TACBrTEFDArquivosGP {
    std::string Temporario, Requisicao, Status, Resposta, Programa;
};

// The files of a file-exchange manager; false for a kind that exchanges no files.
bool ACBrTEFD_ArquivosDoGP(TACBrTEFDTipo gp, TACBrTEFDArquivosGP& pArquivos);

class TACBrTEFDGerenciadorArquivos : public TACBrTEFDGerenciador {
public:
    TACBrTEFDGerenciadorArquivos(TACBrTEFD& pTEF, TACBrTEFDTipo pGP, TACBrTEFDArquivosGP pArquivos);
    void ATV() override;
    bool Transacao(const std::string& pHeader, double pValor, const std::string& pDocumentoVinculado,
                   TACBrTEFDResposta& pResp) override;
    bool CNF(TACBrTEFDResposta& pResp) override;
    bool NCN(const std::string& pRede, const std::string& pNSU, const std::string& pFinalizacao, double pValor,
             const std::string& pDocumentoVinculado) override;

private:
    // Writes the request; false (and nothing left behind) when the manager did not acknowledge it or the
    // operator stopped the wait.
    bool Enviar(TACBrTEFDReq& pReq, bool pAguardarSTS);
    // Waits for the response of the id; false when the operator stopped the wait.
    bool AguardarResposta(const std::string& pID, std::string& pConteudo);
    std::string NovoID();
    TACBrTEFD& m_tef;
    TACBrTEFDTipo m_gp;
    TACBrTEFDArquivosGP m_arq;
};

// The response of a file-exchange manager read into the component's response.
void ACBrTEFD_LerRespostaArquivo(const std::string& pConteudo, TACBrTEFDResposta& pResp);
