/*
 * Drains one company's pre-data in passes: each loads a window of rows, opens a detail cursor per
 * history table, examines the rows and deletes those it collected. The loop in Processar ends only
 * when a load comes back empty or something throws, so a pass must remove rows for the run to
 * advance. ExaminarJanela picks the rows to discard and hands the others to Gravar, which deletes
 * what it records itself and reports that through the last element of gravadas_.
 */
#include "nPreDadosGeracaoTransacao_U.h"

#include <stdexcept>

#include "nSqlPreDados_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nEstruturaHistorico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

TnDMConexao& ConexaoGeracaoPreDados() { return TnContextoHost::Atual().Conexao(); }

}  // namespace

int OperacaoDoHistorico(int operacaoHistorico) {
  switch (operacaoHistorico) {
    case kOperacaoHistoricoAntes:
    case kOperacaoHistoricoDepois:
      return kOperacaoAlteracao;
    case kOperacaoHistoricoExclusao:
      return kOperacaoExclusao;
    default:
      return kOperacaoInclusao;
  }
}

TnPreDadosGeracaoTransacao::TnPreDadosGeracaoTransacao()
    : FListaTabelas(PegarTabelasHistorico()),
      FPreDadosControle(std::make_unique<TnPreDadosControle>(ConexaoGeracaoPreDados())) {}

// Defined here because the header only forward-declares TnClientDataSet, and destroying its
// unique_ptr needs the complete type.
TnPreDadosGeracaoTransacao::~TnPreDadosGeracaoTransacao() = default;

void TnPreDadosGeracaoTransacao::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  FPreDadosControle->SetCodigoEmpresa(CodigoEmpresa());
  janelas_ = 0;
  gravadas_.clear();
  // Releases the window's cursors however the run ends, including when Gravar throws and the stack
  // unwinds.
  struct TnFimJanela {
    TnPreDadosGeracaoTransacao& passo;
    ~TnFimJanela() {
      passo.FCursorGeral.reset();
      passo.FListaCursorDetalhe.Limpar();
    }
  } fim{*this};
  while (CarregarJanela()) {
    ++janelas_;
    CarregarCursores();
    FPreDadosControle->ExcluirLoteOrdemHistoricoPreDados(ExaminarJanela());
  }
}

bool TnPreDadosGeracaoTransacao::CarregarJanela() {
  FCursorGeral.reset();
  FCursorGeral = ConexaoGeracaoPreDados().Abrir(TnSqlPreDados::PegarSqlJanelaPreDados(),
                                                {{"CODIGOEMPRESA", CodigoEmpresa()}}, kLinhasJanelaPreDados);
  return !FCursorGeral->IsEmpty();
}

void TnPreDadosGeracaoTransacao::CarregarCursores() {
  TnDMConexao& conexao = ConexaoGeracaoPreDados();
  FCursorGeral->Last();
  // The last row's sequence becomes LIMITE for the detail queries, which relies on the window
  // coming in ascending order.
  const std::int64_t limite = FCursorGeral->FieldByName("SEQHISTORICO").Valor().ComoInt64();
  FCursorGeral->First();
  auto tabelas = conexao.Abrir(TnSqlPreDados::PegarSqlTabelasPreDados(), {{"CODIGOEMPRESA", CodigoEmpresa()}});
  for (tabelas->First(); !tabelas->Eof(); tabelas->Next()) {
    const std::string tabela = TabelaHistoricoDaLinha(*tabelas);
    FListaCursorDetalhe.Trocar(tabela, nullptr);
    if (!FPreDadosControle->EhTabelaHistoricoValida(tabela)) continue;
    const std::string sql = TnSqlPreDados::PegarSqlHistoricoPreDados(tabela, conexao.PegarTipoCon());
    FListaCursorDetalhe.Trocar(
        tabela, AbrirCursorHistorico(conexao, sql, {{"CODIGOEMPRESA", CodigoEmpresa()}, {"LIMITE", TnValor(limite)}}));
  }
}

TnMapaExclusao TnPreDadosGeracaoTransacao::ExaminarJanela() {
  TnMapaExclusao mapa;
  TnClientDataSet& geral = *FCursorGeral;
  TnPreDadosControle& controle = *FPreDadosControle;
  // Has to run again after geral moves: EhBeforeUpdate, EhAfterUpdate and EhPrimeiroRegistro take
  // no row and answer for the last positioning.
  auto posicionar = [&] { return FListaCursorDetalhe.Posicionar(controle, geral); };
  const bool janelaDeUmaLinha = geral.RecordCount() == 1;
  geral.First();
  while (!geral.Eof()) {
    const std::int64_t seq = geral.FieldByName("SEQHISTORICO").Valor().ComoInt64();
    const std::string tabela = TabelaHistoricoDaLinha(geral);
    if (!posicionar() || !controle.TemHistorico(geral)) {
      mapa[seq] = tabela;
    } else if (controle.EhBeforeUpdate()) {
      geral.Next();
      if (geral.Eof()) {
        // A lone before-image is discarded, or the next load could return it again and again. If
        // rows 10 (before-image) and 11 (no history) form a window, the first pass drops 11 and
        // keeps 10; a window holding just 10 then drops it.
        if (janelaDeUmaLinha) mapa[seq] = tabela;
      } else if (posicionar() && controle.TemHistorico(geral) && controle.EhBeforeUpdate()) {
        // Two before-images in a row mean the first has no after-image following it, so only the
        // first is dropped; the second is judged on the next turn.
        mapa[seq] = tabela;
      }
      // geral already stands on the next row, so falling through to the Next below would skip it
      // unexamined.
      continue;
    } else if (controle.EhAfterUpdate() && controle.EhPrimeiroRegistro()) {
      mapa[seq] = tabela;
    } else {
      // The two images of an update are taken to be neighbours: after-image 42 has its
      // before-image at 41, and both are removed together.
      const bool depois = controle.EhAfterUpdate();
      Gravar(seq, tabela, depois);
      // Recorded rows went with their transaction; the others go with the window.
      if (!gravadas_.empty() && gravadas_.back() == seq) {
        mapa.erase(seq);
        if (depois) mapa.erase(seq - 1);
      } else {
        mapa[seq] = tabela;
        if (depois) mapa[seq - 1] = tabela;
      }
    }
    geral.Next();
  }
  return mapa;
}

// The change recorded, when it matters, in the transaction that deletes its rows.
void TnPreDadosGeracaoTransacao::Gravar(std::int64_t seq, const std::string& tabela, bool depoisAlteracao) {
  TnPreDadosControle& controle = *FPreDadosControle;
  const std::string registro = TabelaRegistroDoHistorico(tabela);
  controle.CriarDataSet();
  try {
    if (controle.TemAlteracaoDataSet() && controle.TemAlteracaoTabela(registro, registro)) {
      const TnClientDataSet& registroAlterado = controle.DataSet();
      const TnValor operacao = registroAlterado.FieldByName("OPERACAO").Valor();
      TnMapaExclusao linhas{{seq, tabela}};
      if (depoisAlteracao) linhas[seq - 1] = tabela;
      TnDMConexao& conexao = ConexaoGeracaoPreDados();
      EmTransacao(conexao, [&] {
        // A null OPERACAO becomes 0, which OperacaoDoHistorico maps to an inclusion.
        GravarOperacaoPorEmpresa(eSocialRuv(), CodigoEmpresa(), registro, std::to_string(seq) + "_SQL",
                                 registroAlterado, OperacaoDoHistorico(operacao.EhNulo() ? 0 : operacao.ComoInteger()));
        controle.ExcluirLoteOrdemHistoricoPreDados(linhas);
      });
      // Added only once the transaction has returned without throwing; ExaminarJanela compares the
      // last element with seq to learn whether the rows are already gone.
      gravadas_.push_back(seq);
    }
  } catch (const std::exception& e) {
    controle.DestruirDataSet();
    throw std::runtime_error(PreencherMensagem(
        kMsgErroGerarTransacaoPreDados, {std::to_string(seq), std::to_string(CodigoEmpresa()), e.what()}));
  }
  controle.DestruirDataSet();
}

}  // namespace ostrel

namespace nPreDadosGeracaoTransacao_U {
namespace {
ostrel::TnRegistroPassoMonitor<ostrel::TnPreDadosGeracaoTransacao> gPassoGeracaoPreDados(ostrel::TnUtilitariosTransmissaoEventos::tUtilGeracaoEventosPreDados);
}  // namespace
void Inicializar() { gPassoGeracaoPreDados.Registrar(); }
void Finalizar() { gPassoGeracaoPreDados.Remover(); }
}  // namespace nPreDadosGeracaoTransacao_U
