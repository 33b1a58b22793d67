// bibliotecaEcf_MovimentoPorECF.h - the "Movimento por ECF" file of the station's fiscal printer for a period:
// R01 (printer and program), R02 (Z reductions), R03 (their partial totalizers), R04 (coupons), R05 (items), R06
// (other documents) and R07 (payments), fixed-width lines joined by CR LF, written in the program's folder and
// signed. One instance, made at start and kept to the end as a holder of routines.
#pragma once
#include "fiscal/uAlteradoPeloBanco.h"
#include "plataforma/dados/ibc.h"
#include "plataforma/sistema/Currency.h"
#include "plataforma/sistema/DataHora.h"
#include "plataforma/vcl/Forms.h"
#include <map>
#include <string>

namespace fiscal {

// "yyyymmdd" and "hhmmss".
std::string MovimentoPorECF_Data(TDateTime pData);
std::string MovimentoPorECF_Hora(TDateTime pHora);
// The value times 100 in the general decimal form: the plain number of cents for whole cents.
std::string MovimentoPorECF_Centavos(Currency pValor);
// The model field: the first 19 characters of the model, then the mark ("?" or a blank) up to 20.
std::string MovimentoPorECF_Modelo(const std::string& pModelo, bool pMarcado);
// The partial totalizer of an item's rate: "In", "Fn", "Nn" and five blanks, or "00T" and the rate in four digits.
std::string MovimentoPorECF_Totalizador(Currency pAliquota);
// The file's name: pPasta + "080501" + the last 14 characters of the serial + the day ("ddmmyyyy": the start
// when start and end are one day, else pHoje) + ".txt".
std::string MovimentoPorECF_NomeArquivo(const std::string& pPasta, const std::string& pNumFabricacao,
                                        TDateTime pInicio, TDateTime pFinal, TDateTime pHoje);

class TFBibliotecaEcf_MovimentoPorECF : public TForm {
public:
    explicit TFBibliotecaEcf_MovimentoPorECF(TComponent* AOwner);
    ~TFBibliotecaEcf_MovimentoPorECF() override;

    // The full name of the file the last run wrote; empty when it wrote none.
    std::string vNomeDoArquivo;

    // Builds and writes the file of the period; pApacecerMessage turns on the save's messages and, when the
    // printer's last answer was not a success, tells that nothing was written. An error on the way passes on
    // with nothing written.
    void RelMoviECF(TForm* pChamadoPeloForm, TDateTime pInicio, TDateTime pFinal, bool pApacecerMessage);

    std::string ECF_MovimentoPorECF_R01(const std::string& pNumFabricacao, const std::string& pMdfAdicional,
                                        const std::string& pTipoECF, const std::string& pMarcaECF,
                                        const std::string& pModeloECF, const std::string& pVersaoECF,
                                        const std::string& pDataInstECF, const std::string& pHoraInstECF,
                                        const std::string& pNumCaixa, const std::string& pCnpjECF,
                                        const std::string& pIeECF, const std::string& pCnpjDesev,
                                        const std::string& pIeDesenv, const std::string& pIscMunDesenv,
                                        const std::string& pDenominacaoDesev, const std::string& pPafEcfNome,
                                        const std::string& pPafEcfVersao, const std::string& pPafEcfMD5,
                                        const std::string& pDataInicial, const std::string& pDatafinal);
    std::string ECF_MovimentoPorECF_R02(const std::string& pNumFabricacao, const std::string& pMdfAdicional,
                                        const std::string& pModeloECF, const std::string& pNroUsrECF,
                                        const std::string& pCrzECF, const std::string& pCooECF,
                                        const std::string& pCroECF, const std::string& pDataZMovECF,
                                        const std::string& pDataZEmissECF, const std::string& pHoraZEmissECF,
                                        const std::string& pVendaBrutaZECF, const std::string& pParECFInsISSQN);
    // Each line carries the CRZ of its own day as the day query read it; pCrzECF for a day it did not read.
    std::string ECF_MovimentoPorECF_R03(TIBCQuery& pQryDetalhe, TDateTime pDt_Ini, TDateTime pDt_Fim,
                                        const std::string& pNumFabricacao, const std::string& pMdfAdicional,
                                        const std::string& pModeloECF, const std::string& pNroUsrECF,
                                        const std::string& pCrzECF);
    std::string ECF_MovimentoPorECF_R04(TDateTime pDt_Ini, TDateTime pDt_Fim, const std::string& pNumFabricacao,
                                        const std::string& pMdfAdicional, const std::string& pModeloECF,
                                        const std::string& pNroUsrECF);
    std::string ECF_MovimentoPorECF_R05(TDateTime pDt_Ini, TDateTime pDt_Fim, const std::string& pNumFabricacao,
                                        const std::string& pMdfAdicional, const std::string& pModeloECF,
                                        const std::string& pNroUsrECF);
    std::string ECF_MovimentoPorECF_R06(TDateTime pDt_Ini, TDateTime pDt_Fim, const std::string& pNumFabricacao,
                                        const std::string& pMdfAdicional, const std::string& pModeloECF,
                                        const std::string& pNroUsrECF);
    std::string ECF_MovimentoPorECF_R07(TDateTime pDt_Ini, TDateTime pDt_Fim, const std::string& pNumFabricacao,
                                        const std::string& pMdfAdicional, const std::string& pModeloECF,
                                        const std::string& pNroUsrECF);

    // The file's text without its EAD line, as RelMoviECF builds it (no printer reading, nothing written).
    std::string Texto(TDateTime pInicio, TDateTime pFinal);

private:
    // The model of the printer row open in the fiscal data module.
    std::string Modelo();
    // The period queries over the station's printer's days and totalizers; they stay open after a run.
    void DiasAbrir(TIBCQuery& pQuery, const char* pTabela, TDateTime pInicio, TDateTime pFinal);
    TIBCQuery& Consulta();

    TAlteradoPeloBanco m_checar;
    std::unique_ptr<TIBCQuery> m_dia, m_detalhe;
    // The zero-filled CRZ of each day read for R02, by day number.
    std::map<int, std::string> m_crzDoDia;
};

extern TFBibliotecaEcf_MovimentoPorECF* FBibliotecaEcf_MovimentoPorECF;

} // namespace fiscal
