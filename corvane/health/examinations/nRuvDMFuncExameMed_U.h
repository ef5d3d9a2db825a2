#pragma once
// A worker's medical examinations (FUNCEXAMEMED): one row per company,
// contract, examination and date; the occupational health certificate
// (ASO), a toxicological examination or another one, with the PCMSO
// responsible, the issuing doctor, the laboratory and the PPP data. Saving
// a row records its eSocial event (nESocialExameMedico_U.h) and, for a new
// certificate, writes its default complementary examination; the checks are
// nChecagensExameMedico_U.h's. The complementary examinations are its
// detail, hidden for the toxicological types.
#include <memory>
#include <string>
#include <vector>

#include "nChecagensExameMedico_U.h"
#include "nESocialExameMedico_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nESocialLabelStatus_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncExameMed = "TnRuvDMFuncExameMed";
inline constexpr const char* kClasseConsultaFuncExameMed = "TnRuvDCFuncExameMed";
// The reports the screen offers when they are installed.
inline constexpr const char* kRelatorioFuncExameMed = "nruvRRFuncExameMed";
inline constexpr const char* kRelatorioFuncExameMedHist = "nruvRRFuncExameMedHist";

// Its value lists and field rules are the FUNCEXAMEMED entries of
// corvane/health/schema/exames.tbl.
class TnRuvDMFuncExameMed : public bookkeeping::TnDMClientDataSeteSocial {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  // {"gUtilPPP": the active company's PPP/SST option}.
  std::string PegarJsonConfigExtra() const;

  void DepoisConfigurar() override;
  void ConfigurarTabela() override;
  void ConfigurarCampo(fw::TnField* campo) override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nDataSetProviderAfterUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  bool DetalheVisivel(const fw::TnInfoDetalhe& info) const override;
  void AtualizarAcoesModulo() override;

  // eSocial: the event of the row's date and type.
  bool EventoHabilitado(int codigoEmpresa) override;
  bool GerarTransacaoParaRegistro(const fw::TnDelta& delta, fw::TnUpdateKind kind) override;
  void GerarTransacaoeSocial(int codigoEmpresa) override;
  bool PodeVisualizarBotaoeSocial() const override { return true; }

 private:
  int TipoDaLinha() const;
  void HabilitarAcaoeSocial();
  bool AcaoeSocialHabilitada() const;
  void AtualizarExamesAbertos();

  TnChecagensExameMedico checagens_{*this};
  std::unique_ptr<bookkeeping::TneSocialLabelStatus> statusEsocial_;
  fw::TnAction* actGerarTransacao_ = nullptr;
};

class TnRuvDCFuncExameMed : public fw::TnDMConsultaRescisao {};

}  // namespace corvane

namespace nRuvDMFuncExameMed_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncExameMed_U
