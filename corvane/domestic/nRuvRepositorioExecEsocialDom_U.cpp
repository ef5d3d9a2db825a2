/*
 * Gives each write on the control rows a yes or no answer. Every operation fetches its own writer
 * through Escritor, passes the arguments on and compares the number of affected rows with what it
 * expects. A refused write (-1) and a write that matched no row (0) both answer false, while
 * database errors pass through as exceptions.
 */
#include "nRuvRepositorioExecEsocialDom_U.h"

namespace corvane {

using namespace fw;

namespace {

// The writer, made on the first call.
template <class W>
W& Escritor(std::unique_ptr<W>& campo) {
  // The pointer is taken by reference so that the new writer stays in the repository's member;
  // later calls reuse it, and the returned reference is good for as long as the repository lives.
  if (!campo) campo = std::make_unique<W>();
  return *campo;
}

}  // namespace

std::shared_ptr<IRepositorioEsocialDom> TnRuvRepositorioExecEsocialDom::New() {
  return std::make_shared<TnRuvRepositorioExecEsocialDom>();
}

bool TnRuvRepositorioExecEsocialDom::AtualizarCodigoApiDomesticas(int ACodExecESocialDom, int ACodigoApi) {
  // The filter is one entry's code, so exactly one row is the expected count.
  return Escritor(FDatasetAlteraCodApiExecEsocialDom).AtualizarCodigoApi(ACodExecESocialDom, ACodigoApi) == 1;
}

bool TnRuvRepositorioExecEsocialDom::AtualizarMensagemDomesticas(int ACodExecESocialDom, const std::string& AMensagem) {
  return Escritor(FDatasetAlteraMensagemExecEsocialDom).AtualizarMensagem(ACodExecESocialDom, AMensagem) == 1;
}

bool TnRuvRepositorioExecEsocialDom::InserirDomesticas(int ACodExecESocialDom, int ACodigoEmpresa,
                                                       TnDataHora ACompetencia, int ACodigoFuncContr,
                                                       const std::string& ANomeFunc, int ATipoApuracao,
                                                       const std::string& AEventoESocial, int AStatus,
                                                       std::optional<TnDataHora> ADtHrObservacao,
                                                       const std::string& AObservacao, int ACodigoApi) {
  return Escritor(FDatasetInsereExecEsocialDom)
             .Inserir(ACodExecESocialDom, ACodigoEmpresa, ACompetencia, ACodigoFuncContr, ANomeFunc, ATipoApuracao,
                      AEventoESocial, AStatus, ADtHrObservacao, AObservacao, ACodigoApi) == 1;
}

bool TnRuvRepositorioExecEsocialDom::AtualizarConcluidoIntervencaoDomesticas(
    std::optional<int> ACodExecESocialDom, std::optional<int> ACodigoEmpresa, std::optional<std::string> AObservacao,
    std::optional<TnDataHora> ADtHrObservacao, std::optional<int> AStatus) {
  // The text is this method's own copy and is not used again, so it is moved on.
  return Escritor(FDatasetAtualizarConcluidoIntervencaoDomesticas)
             .Atualizar(ACodExecESocialDom, ACodigoEmpresa, std::move(AObservacao), ADtHrObservacao, AStatus) == 1;
}

bool TnRuvRepositorioExecEsocialDom::AtualizarReagendarDomesticas(std::optional<int> ACodExecESocialDom,
                                                                  std::optional<int> ACodigoEmpresa,
                                                                  std::optional<int> AStatus) {
  // Both the entry and the company must match: entry 7 asked for under another company's code
  // writes no row and answers false.
  return Escritor(FDatasetAtualizaReagendarDomesticas).Atualizar(ACodExecESocialDom, ACodigoEmpresa, AStatus) == 1;
}

bool TnRuvRepositorioExecEsocialDom::AtualizarStatusDomesticas(int ACodigoAPI, int AStatus) {
  // One queue code may cover several entries: three rows written count as success here, where a
  // test for exactly 1 would report failure.
  return Escritor(FDatasetAtualizaStatusDomesticas).AtualizarStatus(ACodigoAPI, AStatus) >= 1;
}

bool TnRuvRepositorioExecEsocialDom::AtualizaObservacao(int ACodExecESocialDom) {
  return Escritor(FDatasetAtualizaObservacaoDomesticas).AtualizaObservacao(ACodExecESocialDom) == 1;
}

}  // namespace corvane
