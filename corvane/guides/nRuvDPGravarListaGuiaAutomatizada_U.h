#pragma once
// The guide list's building (TnRuvDPGravarListaGuiaAutomatizada): for the
// companies of a guide configuration (CFGAUTOMGUIAS: its company, or its
// processing group's), a competence and the apuração codes asked ("40;42"),
// the rows of LISTAGUIAAUTOMATIZADA still missing, each written in a
// transaction of its own, so that rows written stay when a later code stops
// the run. The guide execution opens it by class name and hands it
// pCodigoConfigGuiaAutomatizada, pCompet ("dd/mm/yyyy", the month's first
// day) and pTipoApuracaoGuia; `tavirel run` takes the same three.
//
// Per company and code, in the order asked:
//   - a row of the same company, competence, family and apuração already
//     there: "Empresa N com período e apuração já efetuados.";
//   - the company's latest eSocial configuration (ESOCIALCFG by DATAINICIAL)
//     uses a power of attorney and none is in force in the competence:
//     "Empresa N configurada para utilizar outorga, porém não possui uma
//     outorga vigente.";
//   - code 42 (FGTS Digital - Mensal) waits for the FGTS checks; 40 and 41
//     are written at once; any other code stops the run with "Tipo de
//     Apuração não reconhecida: <code>".
// Then, for the companies waiting: the SEFIP process (class TnruvDPSefip,
// by name) generates the FGTS debts of those whose contributions do not come
// from the employer calculation, when it is installed (it is not yet: the
// log says so and the run goes on); a company without the competence's FGTS
// debt gets "Débito FGTS não encontrado." with "Código Imposto: 1000 - Data
// Lançamento: <pCompet>"; one with a contract that no processed event
// covers (nChecagemFGTSGuiaAutomatizada_U.h) gets no row, the contracts
// listed once each, "Funcionário: N", under "Não foi identificado evento
// remuneratório (S-1200 ou S-2299) processado para o(s) Empregado(s).".
//
// A row is written Agendado (0) when the certificate service
// (bookkeeping::TnApiCertificado: the certificates this installation
// records; nothing is sent) confirms the certificate of its inscription (the
// power of attorney's in force when the company uses one, else
// establishment 1's, digits only) and it has not expired; else Verificar (2) with the observation of
// nVerificacaoCertificadoGuia_U.h. The run ends with "Executado com
// sucesso!". Every message goes to the run's message tree, or to the one a
// caller hands in (SetMsgTreeLista).
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace fw {
class TnClientDataSet;
class TnDMConexao;
}  // namespace fw

namespace corvane {

inline constexpr const char* kCaptionGravarListaGuias = "Gravar Lista Guias Automatizadas";
inline constexpr const char* kPainelGravarListaGuias = "Importar dados portal eSocial";
inline constexpr const char* kMsgDebitoFGTSNaoEncontrado = "Débito FGTS não encontrado.";
inline constexpr const char* kMsgEventoRemuneratorioNaoProcessado =
    "Não foi identificado evento remuneratório (S-1200 ou S-2299) processado para o(s) Empregado(s).";
inline constexpr const char* kMsgListaGuiasExecutada = "Executado com sucesso!";
inline constexpr const char* kClasseSefip = "TnruvDPSefip";

// "Empresa 1 com período e apuração já efetuados."
std::string MensagemApuracaoJaEfetuada(int codigoEmpresa);
// "Empresa 1 configurada para utilizar outorga, porém não possui uma outorga vigente."
std::string MensagemOutorgaNaoVigente(int codigoEmpresa);

class TnRuvDPGravarListaGuiaAutomatizada : public report::TnDMPowerParam {
 public:
  void CriarParametros() override;
  // The configuration read (an unknown code refused by name).
  void Executar() override;
  // The list built after the run's transaction 1, each row in its own.
  void DepoisExecutareFecharTransacao() override;
  void DataModuleDestroy() override;

  // The configuration of the last run; null before one.
  const fw::TnClientDataSet* Configuracao() const { return FDataSetConfig.get(); }

 private:
  struct TnExecucaoLista;
  void ConstruirLista(fw::TnDMConexao& conexao);
  bool ValidarEmpresaApuracao(TnExecucaoLista& run, int empresa, const std::string& apuracao, int tipoGuia);
  void GerarDebitosSefip(TnExecucaoLista& run);
  bool ValidarFGTS(TnExecucaoLista& run, int empresa);
  void GravarLinha(TnExecucaoLista& run, int empresa, const std::string& apuracao, int tipoGuia);

  std::unique_ptr<fw::TnClientDataSet> FDataSetConfig;
};

}  // namespace corvane

namespace nRuvDPGravarListaGuiaAutomatizada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPGravarListaGuiaAutomatizada_U
