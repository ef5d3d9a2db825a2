#pragma once
// The base of the income-statement screens ("Informe de Rendimentos
// (eSocial)"): the panel of issue date, base year, companies,
// establishments, beneficiaries, signature waiver and complementary text,
// checked as codes, lists and ranges; the run empties the screen's target
// datasets (shown as read-only grids), has the generator of the screen's
// kind fill them from the panel's values, and re-enables them also when it
// fails; once the run's transaction closed, the printed statement (one page
// per beneficiary) is offered as a file of the run. The base itself has no
// kind: it fills nothing and has no menu action.
#include <string>
#include <vector>

#include "nRuvInformeRendimentosEnum_U.h"
#include "nRuvInformeRendimentosRecord_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace ostrel {

inline constexpr const char* kCdsCabecalhoMestre = "CdsCabecalhoMestre";
inline constexpr const char* kCdsCabecalhoIRRF = "CdsCabecalhoIRRF";
inline constexpr const char* kCdsValoresIRRF = "CdsValoresIRRF";
inline constexpr const char* kCdsCabecalhoPISCOFINSCSLL = "CdsCabecalhoPISCOFINSCSLL";
inline constexpr const char* kCdsValoresPISCOFINSCSLL = "CdsValoresPISCOFINSCSLL";
inline constexpr int kAnoBaseInicialInforme = 2025;
// What a run of the base (no statement kind) says.
inline constexpr const char* kMsgInformeSemTipo =
    "Escolha o informe de rendimentos: Pessoa Jurídica ou Publicidade e Propaganda.";

class TnRuvDPInformeRendimentosBase : public report::TnDMPowerParamcxGrid {
 public:
  void DataModuleCreate() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void ValidarDado() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  // The screen's target datasets, in their order; the base has none.
  virtual std::vector<std::string> TargetDataSets() const { return {}; }
  virtual void PrepararDataSets();
  virtual void FinalizarDataSets();
  virtual void PegarParametros(TnRecParametros& parametros);
  // 0 on the base: no kind.
  virtual int TipoInforme() const { return 0; }

  // The year of "pAnoBase" (0 when empty).
  int AnoBase() const;
  // The printed statement's pages of the last run.
  int PaginasImpressas() const { return paginas_; }

 protected:
  // The refusal of a base year before 2025, on the desktop and on the web host.
  virtual std::string MsgAnoBaseAnterior(bool http) const { (void)http; return {}; }
  virtual std::string TituloImpresso() const { return "Informe de Rendimentos"; }
  // The printed file's name before the year ("informe_rendimentos_pj").
  virtual std::string NomeArquivoImpresso() const { return "informe_rendimentos"; }

 private:
  TnRecParametros ultimo_;
  bool gerado_ = false;
  int paginas_ = 0;
};

}  // namespace ostrel

namespace nRuvDPInformeRendimentosBase_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPInformeRendimentosBase_U
