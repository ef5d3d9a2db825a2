#pragma once
// The cadastral qualification screen (TnRuvDPQualificacaoCadastral): lists
// the company's workers and third parties with their latest qualification
// result, shows the share already qualified, and hands the ticked rows that
// pass the local checks to the online qualification form, whose results it
// then shows.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "nfrmeSocialQualifOnline_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kGradeContratos = "Contratos";
inline constexpr const char* kGradeResultados = "Resultado da última Qualificação";
inline constexpr const char* kFerramentaQualificacaoOnline = "QualificacaoOnline";
inline constexpr const char* kFiltroStatus = "FiltrarNaGrid";
inline constexpr const char* kIndicadorQualificados = "Qualificado";

inline constexpr const char* kMsgDadosDuplicados = "Dados Duplicados";
inline constexpr const char* kMsgCPFInvalidoQualif = "CPF Inválido";
inline constexpr const char* kMsgPISInvalidoQualif = "PIS Inválido";
inline constexpr const char* kMsgDataNascimentoInvalida = "Data de Nascimento Inválida";
inline constexpr const char* kMsgJaQualificado = "Empregado já foi Qualificado";
inline constexpr const char* kPerguntaQualificarNovamente = "Cadastro Qualificado. Deseja qualificar novamente?";
inline constexpr const char* kAvisoAlteracoesCaixa =
    "As alterações cadastrais efetuadas pela CAIXA serão reconhecidas pelo Aplicativo em até 07 dias após ajustes.";

// The status codes of the pStatus choices ("1;2;4" ...): 2 adds 2, 3 and 4,
// 3 adds 2 and 4 adds 1, in the order checked; empty for no choice.
std::string PegarCodigosStatus(std::string_view status);
// Whether the listing also shows the persons without any result: unless
// "Rejeitados" (3) or "Qualificados" (4) is checked.
bool IncluiPendentes(std::string_view status);
// The gauge: the qualified share in percent, one decimal, at most 100; 0
// without rows.
double PercentualQualificados(int qualificados, int total);
// The gauge's caption: "37,5%", "0%".
std::string LegendaPercentual(double percentual);
// The duplicate key of a person: trimmed name|birth date dd/mm/yyyy|CPF|PIS.
std::string MontarChaveQualificacao(std::string_view nome, const std::optional<fw::TnData>& nascimento,
                                    std::string_view cpf, std::string_view pis);

// The installation's page driver for the online form; none here, so that a
// run ends at its first navigation (tests install a fake).
using TnFabricaPaginaQualif = std::function<std::unique_ptr<payroll::ITnPaginaWeb>()>;

class TnRuvDPQualificacaoCadastral : public report::TnDMPowerParamcxGrid {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);

  void CriarParametros() override;
  // The panel's checks, then the interval lists: codes and ranges only.
  void ValidarDado() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  void npqPowerParamParamChange(report::TnpqParamItem& item, const fw::TnValor& anterior) override;
  void npqPowerParamParamExit(report::TnpqParamItem& item) override;
  std::string CorDaCelula(std::string_view grade, int linha, std::string_view campo) override;
  std::optional<fw::TnRegistroDaLinha> RegistroDeLinha(std::string_view grade, int linha) override;

  // The tool button "Qualificação Online".
  void QualificarOnline();
  // The persons handed to the online form in the last run.
  const std::vector<TnPessoaQualif>& PessoasQualificadas() const { return pessoasSelecionadas_; }

 private:
  struct TnPessoaDados {
    int codigoEmpresa = 0;
    std::string nomeEmpresa;
    TnPessoaQualif pessoa;
  };
  void LerParametros();
  bool IncluiFuncionarios() const;
  bool IncluiTerceiros() const;
  std::string CondicaoDemissao() const;
  fw::TnParametros ParametrosConsulta() const;
  std::string SqlContratos(bool localNaDataDoResultado, bool statusTerceiros) const;
  void CarregarContratos();
  void CopiarLinha(const fw::TnClientDataSet& origem, fw::TnClientDataSet& destino);
  void AtualizarGraficoQualificados(bool primeiraVez);
  std::map<std::pair<int, int>, TnPessoaDados> CarregarDadosPessoas();
  bool VerificarQualificadosSelecionados();
  void ValidarPessoaSelecionada(int linha, const std::map<std::pair<int, int>, TnPessoaDados>& pessoas,
                                std::map<std::string, std::pair<int, int>>& chaves,
                                std::vector<std::pair<int, int>>& processados);
  void Avisar(const char* problema, std::map<std::string, fw::TnNoMensagem*>& nos, const TnPessoaDados& dados);
  void RemoverContratosProcessados(const std::vector<std::pair<int, int>>& processados);
  void ExecutarFormulario();
  void CarregarUltimaQualificacao();

  std::string cadastros_, codigoEstab_, codigoClassiForGan_, codigoStatus_;
  int codigoEmpresa_ = 0;
  bool qualificarDemitidos_ = true;
  std::optional<fw::TnData> dataDemissaoAPartir_, dataPgtoTerc_;
  bool lido_ = false;
  bool existeEmpregadoJaQualificado_ = false;
  bool qualificarEmpregadoJaQualificado_ = false;
  bool carregouGrafico_ = false;
  std::map<std::string, fw::TnNoMensagem*> nosAviso_;
  std::vector<TnPessoaQualif> pessoasSelecionadas_;
};

}  // namespace corvane

namespace nRuvDPQualificacaoCadastral_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPQualificacaoCadastral_U
