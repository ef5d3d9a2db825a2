#pragma once
// The periodic eSocial events that the separately processed branches of a
// company send themselves, per competence (FILPROCAMBIENTEDISTINTO), with the
// exclusion of the S-1250 determination and the immediate DCTFWeb
// transmission of the head office's closing; "Gerar Transação" records that
// closing (S-1299) of the row's competence. It belongs to the eSocial work
// area, which opens it by class name.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kCaptionFilProcAmbienteDistinto =
    "Definição de Eventos por Competência - Filiais Separadas";
inline constexpr const char* kCaptionConsultaFilProcAmbienteDistinto = "Filiais Processadas em Ambientes Distintos";
inline constexpr const char* kBotaoGerarTransacaoS1299 = "GerarTransacao";
inline constexpr const char* kCaptionGerarTransacaoS1299 = "Gerar Transação";
inline constexpr const char* kMsgCompetenciaEmBranco = "A competência não pode estar em branco!";

class TnRuvDMFilProcAmbienteDistinto : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DepoisConfigurar() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  // An empty S-1250 exclusion is stored as "0": set before the posting's
  // required check, which would refuse it otherwise.
  void nClientDataSetBeforePost() override;
  void nClientDataSetChange(fw::TnField& campo) override;

  // "Gerar Transação": the closing of the row's competence.
  void GerarTransacaoS1299();

 private:
  // TRANSDCTFWEB enabled only where the immediate transmission applies, and
  // while editing set to what it says ("1"), else "0".
  void AplicarRegraDCTFWeb();
  fw::TnAction* FActionFecharPeriodicos = nullptr;
};

class TnRuvDCFilProcAmbienteDistinto : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
};

}  // namespace corvane

namespace nRuvDMFilProcAmbienteDistinto_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFilProcAmbienteDistinto_U
