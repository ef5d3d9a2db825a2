#pragma once
// "Guias Automatizadas" (TnRuvDPControleTransmissaoGuiaAutomatizada): the
// screen from which the guide list (LISTAGUIAAUTOMATIZADA) is followed and
// driven: four status cards, a quick search over the list, the grid of list
// rows filled by the list loader (TnRuvDPControllerControleTransmissao, made
// and freed by class name over this grid) and the actions that hand the
// ticked rows to the guide processes and strategies.
//
// Cards: "Agendados" (status 0), "Processando" (1), "Verificar" (2) and
// "Sucesso", titled "Concluído" (3 and 4 together); a click sets the quick
// search's status and refreshes. The screen is the cards controller's
// observer: the cards are counted at creation and after every refresh.
//
// Refresh: the grid's row handler detached, the loader run with the quick
// search's values, the handler attached again also on failure, the cards
// counted, and the status actions shown by the status asked (none changes
// while it is empty):
//   "Agilizar Envio"                                   0
//   "Reprocessar Consulta", "Baixar Guias"             2, 3
//   "Transferir para Concluídos com Intervenção"       0, 2
//   "Atualizar Dados KIV"                              2
// "Todos" (5) and "Processando" (1) show none of them.
//
// The actions work on the ticked rows (the grid filtered to SELECIONADO = 1)
// and end, also on failure, with the filter removed, the grid enabled and a
// refresh:
//   "Enviar Registros", "Atualizar Registros", "Atualizar Dados KIV": the
//     send, poll and portal-update processes over this grid's fields;
//   "Agilizar Envio": three passes over the ticked rows, each sending the
//     rows it takes through its route's strategy: the Integra Contador route
//     (route 2 or none, S-1299 sent, the R-2099 closing neither "Não" nor
//     "Pendente", a DCTFWeb apuração, the companies of that route), the
//     guide service (route 1 or none, the same and TRANSDCTFWEB "Sim", the
//     other companies) and FGTS Digital (apuração 42 or 43); "Nenhum
//     registro a ser enviado" when no pass had rows;
//   "Reprocessar Consulta": the ticked rows in Verificar, Concluído or
//     Concluído com Intervenção back to Agendado with the observation
//     cleared, each in its own transaction (a row with a service id found
//     by it and its route, any other by its key);
//   "Baixar Guias": at most 20 ticked rows; the guides of the three routes
//     written into a work folder ("yyyymmddhhnnsszzz_" + a random number)
//     inside the target folder, packed into "GuiasBaixadas.zip" there and
//     offered as the action's file (the command line writes it into
//     --files DIR, the web client downloads it); the rows that failed are
//     listed under "Falha no Download das Guias", an entry "company<|>text"
//     attached to its company; the work folder is deleted in every case;
//   "Transferir para Concluídos com Intervenção": the ticked rows handed to
//     TnRuvDPGuiaAutomatizadaConcluidaIntervencao, whose observation is asked
//     in a modal dialog; its cloud twin opens that process for one row in
//     Agendado or Verificar with the row's six master fields;
//   "Solicitações não Gerados do FGTS Rescisório": opens that screen.
//
//   tavirel run TnRuvDPControleTransmissaoGuiaAutomatizada --company 1
//   tavirel run TnRuvDPControleTransmissaoGuiaAutomatizada --param pStatus=2 --tick 1 --tool ActBaixarGuia --files DIR
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "corvane/guides/nRuvControllerCards_U.h"
#include "platform/framework/modules/nCartoes_U.h"
#include "platform/report/nDMPowerParamcxGrid_U.h"

namespace corvane {

inline constexpr const char* kMsgNenhumRegistroEnviar = "Nenhum registro a ser enviado";
inline constexpr const char* kMsgNenhumRegistroSelecionadoGuia = "Nenhum Registro Selecionado";
inline constexpr const char* kMsgNenhumRegistroSelecionadoDownload = "Nenhum Registro Selecionado!";
inline constexpr const char* kMsgDiretorioNaoInformado = "O diretório não foi informado!";
inline constexpr const char* kTituloFalhaDownloadGuias = "Falha no Download das Guias";
inline constexpr const char* kArquivoGuiasBaixadas = "GuiasBaixadas.zip";
inline constexpr int kMaximoGuiasDownload = 20;

// "O limite máximo de seleção é de 20 guias para download."
std::string MsgLimiteGuiasDownload();
// The work folder's name for the moment and number given.
std::string NomePastaTrabalhoGuias(const fw::TnDataHora& agora, int aleatorio);

class TnRuvDPControleTransmissaoGuiaAutomatizada : public report::TnDMPowerParamcxGrid, public IObserver {
 public:
  static constexpr const char* kGrade = "nClientDataSet";

  void DataModuleCreate() override;
  void DataModuleDestroy() override;
  void CriarParametros() override;
  void AntesConfigurar() override;
  void ConfigurarCxGrid() override;
  void DepoisConfigurar() override;
  void Executar() override;
  void FocarLinha(std::string_view grade, int linha) override;
  std::vector<std::string> AcoesDaLinha(std::string_view grade, int linha) override;
  void AtualizarCards(const TValueCards& valores) override;

  // The grid, the cards and the status actions read again.
  void Atualizar();
  // {"Agendados", "Processando", "Verificar", "Sucesso"}, or {"Erro":
  // message} when the totals fail; the argument is not read.
  std::string ContarCards(const std::string& AParams);
  // The quick search's text from the current row (outside the HTTP executor).
  void BuscaRapidaSetTexto();
  // The screen's actions by name ("ActAgilizarEnvio"), as a click runs them.
  void ExecutarAcao(std::string_view acao);
  void AdicionarAcoesEhCloud();

  fw::TnClientDataSet& Grade() { return Tab(kGrade); }
  fw::TnCartoesTela& Cartoes() { return cartoes_; }
  TnRuvControllerCards& ControllerCards() { return *FControllerCards; }
  // The folder a desktop face chose for the download; unset: the context's
  // temporary folder (the zip is offered to the face in any case).
  void SetPastaDownload(std::filesystem::path pasta) { pastaDownload_ = std::move(pasta); }
  // The rows each pass of the last speed-up took (Integra Contador, guide
  // service, FGTS Digital).
  const std::vector<int>& LinhasAgilizadas() const { return agilizadas_; }
  // The zip the last download wrote; empty when it wrote none.
  const std::filesystem::path& ArquivoBaixado() const { return arquivoBaixado_; }

 private:
  void ExecutarProcessoApi(const char* classe);
  void AgilizarEnvio();
  void ReprocessarConsulta();
  void BaixarGuias();
  void ConcluirComIntervencao();
  void ConcluirComIntervencaoCloud();
  void AbrirSolicitacoesNaoGerados();
  void FiltrarPorCartao(int status);
  void AtualizarVisibilidadeAcoes();
  // The grid filtered to the ticked rows and `condicao`; whether rows remain.
  bool FiltrarSelecionados(const std::string& condicao = {});
  template <class F>
  void NosSelecionados(F&& acao);

  std::unique_ptr<TnRuvControllerCards> FControllerCards;
  fw::TnCartoesTela cartoes_{this};
  std::optional<std::filesystem::path> pastaDownload_;
  std::filesystem::path arquivoBaixado_;
  std::vector<int> agilizadas_;
  bool rolagemLigada_ = true;
};

}  // namespace corvane

namespace nRuvDPControleTransmissaoGuiaAutomatizada_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDPControleTransmissaoGuiaAutomatizada_U
