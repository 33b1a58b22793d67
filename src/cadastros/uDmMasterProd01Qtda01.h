// uDmMasterProd01Qtda01.h - product and stock lookups; one instance, made by the program block at start and kept to the end.
#pragma once
#include "plataforma/vcl/Forms.h"
#include <string>

namespace cadastros {

class TDmMasterProd01Qtda01 : public TDataModule {
public:
    explicit TDmMasterProd01Qtda01(TComponent* AOwner);
    ~TDmMasterProd01Qtda01() override;

    // In-memory lists the start-up fills once; the lists themselves come with the product screens.
    void AbrirCdsProd01_Un();
    void AbrirCdsProd01_UnFarm();
    void AbrirCdsProd01_Receituario();
    void AbrirCdsProd01_UsoMedicamento();
    void AbrircdsProd01_Conselho();
    void AbrircdsProd01_ClasseTerapeutica();
    void AbrircdsProd01_UsoProlongado();

    // ---- barcode lookups

    // Product code and grade of the last lookup.
    std::string vCodProd;
    std::string vNumero;
};

extern TDmMasterProd01Qtda01* DmMasterProd01Qtda01;

// The main menu opens the newer barcode-label screen; false for the company profiles (and company names) that
// keep the older one.
bool Etiqueta_UsaTelaNova();

} // namespace cadastros
