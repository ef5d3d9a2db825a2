#pragma once
// "Área de Trabalho eSocial Transação": the eSocial transactions of one
// company or several, read only, each with its status bucket (Em Andamento,
// Pendentes, Processadas, Rejeitadas, Outros, Inválido), five cards counting
// the buckets, the search panel (free inputs of the form) with its quick
// search, the banner telling why nothing goes out, and the actions on the
// ticked rows (the transaction registry's, run without their own refresh,
// the grid's row kept), the deletion of unsent transactions company by
// company, the re-query of batches, the one-company run and the service's
// pause and continue. It opens on the default view of gCodigoEmpresa: what
// is under way, pending, rejected or "other" of any age and what was
// processed in the last month. The payroll library's eSocial work area
// loads it into its detail by name.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>
#include <memory>
#include <string>
#include <string_view>

#include "nFiltroBuscaRapida_U.h"
#include "nRuvOeSocialAreaTrabalhoContarTransacoes_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "ostrel/transactions/nTrabalhadoresTransacao_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nTextosGrade_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kFormAreaTrabalhoeSocial = "TnRuvFMeSocialTransacaoAreaTrabalho";
inline constexpr const char* kMsgConsultaUltimos30Dias =
    "A consulta selecionada exibirá apenas os registros gerados nos últimos 30 dias.\r\nPara consultar períodos "
    "anteriores é necessário informar as datas específicas nos filtros. \r\nDeseja prosseguir com a consulta "
    "selecionada?";
inline constexpr const char* kMsgConsultaAltoVolume =
    "A consulta selecionada poderá gerar um alto volume de dados e comprometer a performance da "
    "rotina.\r\nOrientamos a utilização de outros filtros que reduzam a quantidade de informações.\r\nDeseja "
    "prosseguir com os filtros atuais?";
inline constexpr const char* kMsgConfirmarExclusaoAreaTrabalho =
    "Confirmar exclusão das transações? Após concluído o processo, não será possível revertê-lo.";
inline constexpr const char* kMsgNenhumaTransacaoExcluida =
    "Nenhuma transação foi excluída. Favor verificar o status da(s) transação(ões) selecionada(s). Lotes no status "
    "Pendente ou Rejeitado só podem ser reagendados.";
inline constexpr const char* kMsgConfirmarReconsulta = "Confirmar Reconsulta do Processamento dos Lotes do eSocial?";
// The search panel's status input: "Status" of the quick search and the
// counter (the grid has a STATUS column of its own, which the faces type by
// the same name).
inline constexpr const char* kEntradaStatus = "pStatus";
// Ticks the rows of the transaction codes typed ("3-5,8"); the faces tick
// the grid's SELECIONADO as well.
inline constexpr const char* kEntradaMarcar = "pMarcar";

class TnRuvDMeSocialTransacaoAreaTrabalho : public fw::TnDMClientDataSet, public fw::ITnTextosGrade {
 public:
  // The worker each row reports (Trabalhador, CPF), where its event has one.
  bool TextoDaCelula(int linha, const fw::TnField& campo, std::string& texto) override;
  std::string ChavePrimaria() const override { return "CODIGOEMPRESA;CODIGOESOCIALTRANSACAO"; }
  std::string TextoSQL() const override;
  std::string GetFormClass() const { return kFormAreaTrabalhoeSocial; }

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void AntesConfigurar() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void Refresh() override;
  void AtualizarAcoesModulo() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterOpen() override;
  void nClientDataSetBeforePost() override;
  void nClientDataSetAfterPost() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
  // The rows are only shown and ticked, never saved: a tick is neither
  // checked nor stamped (the base's checks would refuse the rows the
  // government or a later layout left with values of no list today).
  void ValidarDado() override {}
  bool CarimbaRegistro() const override { return false; }

  // The search (F9 and the cards).
  void ActionBuscarDadosExecute();
  void FiltrarCartao(int filtro);
  // The position-keeping wrapper: the grid's row and after-scroll work come back, then Refresh.
  void ExecutarPreservandoPosicao(const std::function<void()>& acao);
  void ExcluirTransacoesSelecionadas();
  void ReconsultarLotes();
  bool AgilizarEnvio();
  // 1 continue, 2 pause.
  bool PausarContinuar(int operacao);
  void AtualizarMensagem();
  void ExpandirEncolher();
  void ConsultarIA();

  fw::TnCartoesTela& Cartoes() { return cartoes_; }
  IContador& Contador() { return *contador_; }
  TnFiltroBuscaRapida& FiltroBuscaRapida() { return *filtro_; }
  const std::string& Mensagem() const { return mensagem_; }
  bool ContainersVisiveis() const { return cartoesVisiveis_ && buscaVisivel_; }
  // The parameter by the quick search's alias ("Status" is pStatus).
  std::string Parametro(std::string_view alias);
  // The service's state as the buttons were last set from it.
  bool ServicoRodando() const { return servicoRodando_; }
  // The service's write (GravarStatusServico); replaceable by the tests.
  std::function<void(fw::TnDMConexao&, bool usarMonitor, int operacao)> gravarStatusServico;

 private:
  // By company and transaction, read at the first cell asked after an opening.
  std::optional<std::map<std::pair<int, std::int64_t>, TnTrabalhadorTransacao>> trabalhadores_;
  void DeclararParametros();
  void DeclararCartoes();
  void DeclararAcoes();
  void ConfigurarBotoesServico(bool rodando);
  void ExibirContadores(IContador& contador);
  void AplicarSQL(const std::string& sql);
  void CarregarVisaoPadrao();
  bool FiltroValido();
  void MostrarAlteracoesSistema();
  void MarcarTransacoes(const std::string& codigos);
  void ExecutarNaGrade(void (*acao)(fw::TnClientDataSet&, bool));
  void AbrirDaLinha(const std::string& classe, bool doLote);
  void ExecutarProcessoDaLinha(const std::string& classe, bool atualizar);
  void ExecutarRelatorioXML(int tipoXml);
  int PegarCodigoEmpresa();
  bool UsarMonitor();
  int SituacaoEvento();

  fw::TnCartoesTela cartoes_{this};
  std::shared_ptr<IContador> contador_;
  std::unique_ptr<TnFiltroBuscaRapida> filtro_;
  std::string mensagem_ = " ";
  bool carregando_ = true;
  bool filtroValido_ = false;
  bool validouTrigger_ = false;
  bool triggerDesativada_ = false;
  bool mostrouMensagemFiltroProcessados_ = false;
  bool mostrouMensagemFiltroTodos_ = false;
  bool cartoesVisiveis_ = true;
  bool buscaVisivel_ = true;
  bool servicoRodando_ = false;
  bool preservando_ = false;
};

}  // namespace ostrel

namespace nRuvDMeSocialTransacaoAreaTrabalho_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialTransacaoAreaTrabalho_U
