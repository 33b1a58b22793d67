// uFBibliotecaEcf.h - fiscal-printer service host; one instance, made by the program block at start and kept
// to the end. Also the installation's support telephone shown in the fiscal identifications.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>
#include <vector>

class TIBCQuery;

namespace fiscal {

class TFBibliotecaEcf : public TForm {
public:
    explicit TFBibliotecaEcf(TComponent* AOwner);
    ~TFBibliotecaEcf() override;

    // The management-report lines of the next report: emptied before a new one.
    std::vector<std::string> Ecf_RG_Linhas;
    bool Ecf_RG_Ini()
    {
        Ecf_RG_Linhas.clear();
        return true;
    }

    // The gift-voucher slip of the order's gift-card items. For now no slip is printed: true, as for an order
    // without such items.
    bool Ecf_CartaoValePresente(TForm* pChamadoPeloForm, TIBCQuery& pIBCQuery, const std::string& pPedido);
};

extern TFBibliotecaEcf* FBibliotecaEcf;

// Name of the station setting that holds the support telephone, and the number used while it is unset.
inline constexpr const char* kSoftwareHouse_TelefoneValor = "SoftwareHouse_Telefone";
inline constexpr const char* kSoftwareHouse_TelefonePadrao = "(00) 0000-0000";

// The support telephone of the software house: the station setting, or the default when it is unset or
// blank. Never empty; never fails.
std::string SoftwareHouse_Telefone();

// The software house as the technical responsible of the NF-e: station settings of these names, empty while unset.
inline constexpr const char* kSoftwareHouse_CnpjValor = "SoftwareHouse_Cnpj";
inline constexpr const char* kSoftwareHouse_RespTecContatoValor = "SoftwareHouse_RespTecContato";
inline constexpr const char* kSoftwareHouse_EmailValor = "SoftwareHouse_Email";
std::string SoftwareHouse_Cnpj();
std::string SoftwareHouse_RespTecContato();
std::string SoftwareHouse_Email();

} // namespace fiscal
