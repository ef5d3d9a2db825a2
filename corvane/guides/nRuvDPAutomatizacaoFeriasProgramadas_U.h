#pragma once
// The scheduled-vacation receipt automation (TnRuvDPAutomatizacaoFeriasProgramadas):
// for one saved setting (CFGAUTOMCALCPROGFERIAS) it runs the scheduled-vacation
// calculation unattended (every listed vacation marked and calculated into
// its receipt), then for each company of the setting prints the graphic
// vacation receipt report to "Recibo de Férias.pdf" in the folder DIRETORIO
// \ "Automação Férias Programadas" \ the company's name made safe \ today
// "yyyy_mm_dd" (made when missing), tells the outcome in its message tree and,
// when ENVIOAUTOVANTA (trimmed) is "1", publishes the file on the document
// portal as "RECIBO DE FÉRIAS GRÁFICO" with the setting's send type. Only a
// file the report filled is published: a company without receipts in the
// period gets its line and nothing is sent. A failure of the calculation,
// of a print or of a publication ends the run; the companies before it keep
// their files and publications (each company is its own work, no
// transaction around the run).
//
// TnRuvDPAutomatizacaoFeriasProgramadasPirl is the same process for the
// suite's automation product: no access-right control, its parameter shown
// and required.
//
//   tavirel run TnRuvDPAutomatizacaoFeriasProgramadas --param pCodigoConfigFerias=1
#include <filesystem>
#include <memory>
#include <string>

#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
}

namespace corvane {

class TnParametrosSalvosRelatorio;

inline constexpr const char* kCaptionAutomatizacaoFeriasProgramadas = "Automatização das Ferias Programadas";
inline constexpr const char* kParamCodigoConfigFerias = "pCodigoConfigFerias";
inline constexpr const char* kPastaAutomacaoFerias = "Automação Férias Programadas";
inline constexpr const char* kArquivoReciboFerias = "Recibo de Férias.pdf";
inline constexpr const char* kTipoDocumentoReciboFeriasGrafico = "RECIBO DE FÉRIAS GRÁFICO";
inline constexpr const char* kMsgFeriasExecutadoComSucesso = "Executado com sucesso.";
inline constexpr const char* kMsgSemFeriasProgramadas =
    "Executado com sucesso, mas não há férias programadas para o período informado.";
inline constexpr const char* kMsgVantaNaoConfiguradoFerias =
    "O Vanta não está configurado nesta instalação: o recibo não foi publicado.";

class TnRuvDPAutomatizacaoFeriasProgramadas : public report::TnDMPowerParam {
 public:
  TnRuvDPAutomatizacaoFeriasProgramadas();
  ~TnRuvDPAutomatizacaoFeriasProgramadas() override;

  void CriarParametros() override;
  void Executar() override;
  bool ExecutarEmTransacao() const override { return false; }
  void DataModuleDestroy() override;

  // The output folder of a company for today, under the setting's folder.
  static std::filesystem::path PastaEmpresa(const std::string& diretorio, const std::string& nomeEmpresa,
                                            const fw::TnData& hoje);

 private:
  void LerConfiguracao();
  void CalcularFeriasProgramadas();
  void ProcessarEmpresas();
  void ProcessarEmpresa(int empresa);
  std::string InscricaoEstabelecimento1(int empresa);
  std::string TituloProcesso() const;

  std::unique_ptr<fw::TnClientDataSet> FDataSetConfig;
  std::shared_ptr<TnParametrosSalvosRelatorio> FParamsConfig;
  std::unique_ptr<fw::TnClientDataSet> FCurEstab;
  int FCodigoEmpresa = 0;
  std::string FInscrFederal;
};

class TnRuvDPAutomatizacaoFeriasProgramadasPirl : public TnRuvDPAutomatizacaoFeriasProgramadas {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
};

}  // namespace corvane

namespace nRuvDPAutomatizacaoFeriasProgramadas_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPAutomatizacaoFeriasProgramadas_U
