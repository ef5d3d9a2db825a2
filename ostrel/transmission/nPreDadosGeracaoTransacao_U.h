#pragma once
// Step 3 of the monitor, for one company: its pre-data
// (ORDEMHISTORICOPREDADOS), window by window (10000 rows), becomes eSocial
// transactions recorded by the layer (GravarOperacaoPorEmpresa) for every
// insertion, deletion and update whose change an event of the registry
// watches (nPreDadosControle_U.h decides); every examined row goes, with
// its history row once no other company's pre-data names it, except a
// before-image ending a larger window, which waits for its after-image. A
// change is recorded in the same transaction that deletes its rows, so a
// failed run never records it twice. Registered with the step factory for
// code 3; the bookkeeping and the environment do not change the work.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "nDPUtilitarioPadraoMonitorTransmissaoEventos_U.h"
#include "nPreDadosControle_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

inline constexpr const char* kMsgErroGerarTransacaoPreDados =
    "Ocorreu um erro ao gerar transações para o pré-dados [%s] da empresa [%s]. Erro: %s.";

// The transaction operation of a history operation: 2 and 3 an alteration,
// 4 an exclusion, any other an inclusion.
int OperacaoDoHistorico(int operacaoHistorico);

class TnPreDadosGeracaoTransacao : public TnUtilitarioPadraoTransmissaoEventos {
 public:
  TnPreDadosGeracaoTransacao();
  ~TnPreDadosGeracaoTransacao() override;
  void Processar() override;

  // The windows the last run examined and the transactions it recorded.
  int JanelasExaminadas() const { return janelas_; }
  const std::vector<std::int64_t>& TransacoesGravadas() const { return gravadas_; }

 private:
  bool CarregarJanela();
  void CarregarCursores();
  TnMapaExclusao ExaminarJanela();
  void Gravar(std::int64_t seq, const std::string& tabela, bool depoisAlteracao);

  std::unique_ptr<fw::TnClientDataSet> FCursorGeral;
  TnCursoresHistorico FListaCursorDetalhe;
  std::vector<std::string> FListaTabelas;
  std::unique_ptr<TnPreDadosControle> FPreDadosControle;
  int janelas_ = 0;
  std::vector<std::int64_t> gravadas_;
};

}  // namespace ostrel

namespace nPreDadosGeracaoTransacao_U {
void Inicializar();
void Finalizar();
}  // namespace nPreDadosGeracaoTransacao_U
