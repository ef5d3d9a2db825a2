#pragma once
// Test ground of the legal-table registries (tests only): their tables on a
// fresh database, their classes registered, one INSS table with a period
// and one IRRF table, and a way to type a row as a form would.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "nBancoTeste_U.h"
#include "nDMClientDataSet_U.h"
#include "nInstanciasDM_U.h"
#include "nMensagem_U.h"
#include "nRuvDMFaixaINSS_U.h"
#include "nRuvDMFaixaIRRFPLR_U.h"
#include "nRuvDMFaixaIRRFReducao_U.h"
#include "nRuvDMFaixaIRRF_U.h"
#include "nRuvDMFaixaSalFam_U.h"
#include "nRuvDMTabelaINSSPer_U.h"
#include "nRuvDMTabelaINSS_U.h"
#include "nRuvDMTabelaIRRF_U.h"
#include "nUtilSQL_U.h"

namespace fw::teste {

using TnCampos = std::vector<std::pair<std::string, TnValor>>;

inline TnDecimal Dec(const char* texto) { return TnDecimal::DeTexto(texto); }
inline TnData Data(const char* br) { return *TnData::LerBR(br); }

class TnTesteTabelasLegais : public TnTesteBanco {
 public:
  static void Registrar();
  static void Desregistrar();

 protected:
  static constexpr const char* kClasses[] = {
      "TnRuvDMFaixaINSS",     "TnRuvDMFaixaSalFam", "TnRuvDMFaixaIRRF",  "TnRuvDMFaixaIRRFPLR",
      "TnRuvDMTabelaINSSPer", "TnRuvDMTabelaINSS",  "TnRuvDMTabelaIRRF", "TnRuvDMFaixaIRRFReducao",
      "TnRuvDCFaixaINSS",     "TnRuvDCFaixaSalFam", "TnRuvDCFaixaIRRF",  "TnRuvDCFaixaIRRFPLR",
      "TnRuvDCTabelaINSSPer", "TnRuvDCTabelaINSS",  "TnRuvDCTabelaIRRF", "TnRuvDCFaixaIRRFReducao"};

  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    CriarTabelas({"TABELAINSS", "TABELAINSSPER", "FAIXAINSS", "FAIXASALFAM", "TABELAIRRF", "FAIXAIRRF",
                  "FAIXAIRRFREDUCAO", "IMPOSTO", "IMPOSTOGRUPO"});
    ExecutarSQLDireto(
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (561, 1, '1.02')");
    ExecutarSQLDireto(
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (3280, 1, '1.02')");
    ExecutarSQLDireto(
        "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (2100, 1, '4.02')");
    ExecutarSQLDireto("INSERT INTO TABELAINSS VALUES (1, 'Empregados', 1, 10)");
    ExecutarSQLDireto("INSERT INTO TABELAINSSPER VALUES (1, '2024-01-01', 1412, 7786.02, 1)");
    ExecutarSQLDireto(
        "INSERT INTO TABELAIRRF (DATAINICIAL, DEDUCAODEPEND, VALORMINRECOL, VALORMINRECOL13, DEDUCAOSIMPLIFICADA, "
        "CODIGOIMPOSTO, VARIACAOIMPOSTO, CODIGOIMPOSTOCOOP, VARIACAOIMPOSTOCOOP, ORIGEMDADO) "
        "VALUES ('2024-02-01', 189.59, 10, 0, 564.80, 561, 1, 3280, 1, 1)");
    Registrar();
  }
  void TearDown() override {
    if (!IsSkipped()) {
      for (const char* c : kClasses) InstanciasDM(Contexto()).DestruirDMDefinitivo(c);
      Desregistrar();
    }
    TnTesteBanco::TearDown();
  }
  template <class T = TnDMClientDataSet>
  T& Modulo(const char* classe) {
    return dynamic_cast<T&>(InstanciasDM(Contexto()).CriarDM(classe));
  }
  // Appends a row with the values, in order, and posts it (the row stays in
  // insert state when the post fails).
  static void Digitar(TnDMClientDataSet& dm, const TnCampos& campos) {
    TnClientDataSet& ds = dm.nClientDataSet();
    ds.Append();
    for (const auto& [campo, valor] : campos) ds.FieldByName(campo).DefinirValor(valor);
    ds.Post();
  }
  // The message of what the save or post threw; "" when nothing, kCancelado
  // for a silent cancel.
  static constexpr const char* kCancelado = "(cancelado)";
  template <class F>
  static std::string Erro(F&& f) {
    try {
      f();
    } catch (const EAbort&) {
      return kCancelado;
    } catch (const std::exception& e) {
      return e.what();
    }
    return {};
  }
};

inline void TnTesteTabelasLegais::Registrar() {
  nRuvDMTabelaINSS_U::Inicializar();
  nRuvDMTabelaINSSPer_U::Inicializar();
  nRuvDMFaixaINSS_U::Inicializar();
  nRuvDMFaixaSalFam_U::Inicializar();
  nRuvDMTabelaIRRF_U::Inicializar();
  nRuvDMFaixaIRRF_U::Inicializar();
  nRuvDMFaixaIRRFPLR_U::Inicializar();
  nRuvDMFaixaIRRFReducao_U::Inicializar();
}

inline void TnTesteTabelasLegais::Desregistrar() {
  nRuvDMFaixaIRRFReducao_U::Finalizar();
  nRuvDMFaixaIRRFPLR_U::Finalizar();
  nRuvDMFaixaIRRF_U::Finalizar();
  nRuvDMTabelaIRRF_U::Finalizar();
  nRuvDMFaixaSalFam_U::Finalizar();
  nRuvDMFaixaINSS_U::Finalizar();
  nRuvDMTabelaINSSPer_U::Finalizar();
  nRuvDMTabelaINSS_U::Finalizar();
}

}  // namespace fw::teste
