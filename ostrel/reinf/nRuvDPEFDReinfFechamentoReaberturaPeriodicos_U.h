#pragma once
// "EFD-Reinf Fechamento/Reabertura Eventos Periódicos": records, in one
// database transaction, the closing (R-2099, R-4099 indicator 0) or the
// reopening (R-2098, R-4099 indicator 1) of a competence's periodic events
// for each selected company (or the processing group's) whose main
// establishment has an ESOCIALCFG row, through the generators of each
// series; a company that has not started EFD-Reinf gets an error line. After
// a closing it runs the payroll's federal tax computation
// ("TnDPGerarImpostoFederal", by class name) for the same companies and
// competence, and, when the automation robot is in use, checks its
// monitored folder. The general form takes the operation in the hidden
// pOperacao; the closing and reopening forms fix it.
#include <functional>
#include <memory>
#include <string>

#include "nRuvEFDReinfGerarFechamentoReaberturaInterfaces_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgCompetenciaInvalidaReinf = "Atenção! Competência inválida.";
inline constexpr const char* kMsgEmpresaOuGrupoReinf =
    "Atenção! Selecione uma \"Empresa\" ou um \"Grupo de Processamento\" para executar o processo.";
inline constexpr const char* kMsgOperacaoInvalidaReinf =
    "Atenção! Operação inválida: informe 1 (Reabertura) ou 2 (Fechamento).";
inline constexpr const char* kMsgFalhaFechamentoReinf = "Houve problemas na geração do Evento.\r\nMensagem Original: ";
inline constexpr const char* kMsgFalhaApuracaoImpostos =
    "Não foi possível efetuar a Apuração de Impostos e Contribuições do Módulo Folha de Pagamento.\r\nMensagem "
    "Original: ";
inline constexpr const char* kMsgPastaPirlInvalida = "O caminho informado para pasta monitorada do Pirl é inválido!";
inline constexpr const char* kMsgPastaPirlSemEscrita =
    "Ocorreu um problema ao tentar acessar a pasta monitorada. Verifique o domínio de sua rede e/ou direitos de "
    "acesso a escrita da pasta de monitoramento do Pirl!";
inline constexpr const char* kProcessoImpostoFederal = "TnDPGerarImpostoFederal";

// The automation product's robot, as its configuration says: this system
// has none, so the reader answers "not in use" unless one is installed.
struct TnRoboConfPirl {
  bool emUso = false;
  bool caminhoInvalido = false;
  std::string pastaMonitorada;
};
using TnLeitorRoboConfPirl = std::function<TnRoboConfPirl()>;
// Installs the reader (an empty one: none); answers the previous.
TnLeitorRoboConfPirl DefinirLeitorRoboConfPirl(TnLeitorRoboConfPirl leitor);
// Whether a file can be created in the folder.
bool VerificarDireitoEscritaPasta(const std::string& pasta);

// What the automation product asks of a process it runs as a procedure step.
class IConfigPirlProcedimento {
 public:
  virtual ~IConfigPirlProcedimento() = default;
  virtual void ConfigurarPirlProcedimento() = 0;
};

class TnRuvDPEFDReinfFechamentoReaberturaPeriodicos : public report::TnDMPowerParam, public IConfigPirlProcedimento {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);
  void DataModuleCreate() override;
  void Refresh() override;
  void CriarParametros() override;
  void ParamChange(const report::TnpqParamItem& item) override;
  void ValidarDado() override;
  void Executar() override;
  // The recording runs after the run's own transaction 1, in one of its own,
  // so that a failure rolls both series back and is told, and the tax
  // computation still follows a closing.
  void DepoisExecutareFecharTransacao() override;
  // The competence comes from pDataInicial: pCompet is hidden and optional.
  void ConfigurarPirlProcedimento() override;

  const TnConfiguracao& Configuracao() const { return FConfiguracao; }

 protected:
  // What the form fixes after the panel is loaded (the operation, the
  // other-application list); the general form fixes nothing.
  virtual void FixarOperacao() {}

 private:
  void PadraoCompetencia();
  void LerConfiguracao();
  void AbrirEmpresas(fw::TnDMConexao& conexao);
  void GerarEventos();
  void ApurarImpostos();
  void AvisarPastaPirl();

  std::unique_ptr<fw::TnClientDataSet> FCdsEmpresas;
  TnConfiguracao FConfiguracao;
};

// The closing: pOperacao 2, the other-application list shown.
class TnRuvDPEFDReinfFechamentoPeriodicos : public TnRuvDPEFDReinfFechamentoReaberturaPeriodicos {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

 protected:
  void FixarOperacao() override;
};

// The reopening: pOperacao 1, the other-application list hidden.
class TnRuvDPEFDReinfReaberturaPeriodicos : public TnRuvDPEFDReinfFechamentoReaberturaPeriodicos {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

 protected:
  void FixarOperacao() override;
};

}  // namespace ostrel

namespace nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPEFDReinfFechamentoReaberturaPeriodicos_U
