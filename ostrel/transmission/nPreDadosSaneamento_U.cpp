/*
 * Prunes the history order window by window, then replicates what remains to the configured
 * companies and clears the source rows. Sanear comes first because the replication statements work
 * on whole sequence and company ranges and do not ask the control whether an update matters. One
 * sequence limit, read between the two phases, goes to both copying and clearing so that they
 * cover the same rows.
 */
#include "nPreDadosSaneamento_U.h"

#include <algorithm>
#include <stdexcept>

#include "nSqlPreDados_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nEstruturaHistorico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

TnDMConexao& ConexaoSaneamento() { return TnContextoHost::Atual().Conexao(); }

// Gives each table once, trimmed and in upper case, in order of first appearance, with blank names
// dropped. Rows " funcpessoahs" and "FUNCPESSOAHS" yield one entry, in the form that
// TabelaNaListaSaneamento compares exactly.
std::vector<std::string> TabelasDaOrdemSaneamento(TnDMConexao& conexao) {
  std::vector<std::string> tabelas;
  auto ds = conexao.Abrir(TnSqlPreDados::PegarSqlTabelasOrdemHistorico());
  for (ds->First(); !ds->Eof(); ds->Next()) {
    std::string nome = EmMaiusculas(ApararEspacos(ds->Fields(0).Valor().ComoString()));
    if (!nome.empty() && std::find(tabelas.begin(), tabelas.end(), nome) == tabelas.end())
      tabelas.push_back(std::move(nome));
  }
  return tabelas;
}

bool TabelaNaListaSaneamento(const std::vector<std::string>& tabelas, const char* nome) {
  return std::find(tabelas.begin(), tabelas.end(), nome) != tabelas.end();
}

}  // namespace

TnPreDadosSaneamento::TnPreDadosSaneamento()
    : FListaTabelas(PegarTabelasHistorico()),
      FPreDadosControle(std::make_unique<TnPreDadosControle>(ConexaoSaneamento())) {
  // The event definitions are read for company 1.
  FPreDadosControle->SetCodigoEmpresa(1);
}

TnPreDadosSaneamento::~TnPreDadosSaneamento() = default;

void TnPreDadosSaneamento::Processar() {
  TnUtilitarioPadraoTransmissaoEventos::Processar();
  Sanear();
  // Read after Sanear, so it describes the pruned order; a null result becomes 0.
  const TnValor limite = ConexaoSaneamento().Abrir(TnSqlPreDados::PegarSqlLimiteOrdemHistorico())->Fields(0).Valor();
  Replicar(limite.EhNulo() ? 0 : limite.ComoInt64());
}

// ---------------------------------------------------------------- sanitation

void TnPreDadosSaneamento::Sanear() {
  janelas_ = 0;
  try {
    for (CarregarJanela(); !FCursorGeral->IsEmpty(); CarregarJanela()) {
      ++janelas_;
      CarregarCursores();
      const TnMapaExclusao mapa = ExaminarJanela();
      FPreDadosControle->ExcluirLoteOrdemHistorico(mapa);
      // An empty map means the pass removed nothing, and the same parameterless query would bring
      // the same rows back, so the loop stops without waiting for an empty window.
      if (mapa.empty()) break;
    }
  } catch (const std::exception& e) {
    FCursorGeral.reset();
    FListaCursorDetalhe.Limpar();
    throw std::runtime_error(PreencherMensagem(kMsgErroSaneamentoPreDados, {e.what()}));
  }
  FCursorGeral.reset();
  FListaCursorDetalhe.Limpar();
}

void TnPreDadosSaneamento::CarregarJanela() {
  FCursorGeral.reset();
  FCursorGeral = ConexaoSaneamento().Abrir(TnSqlPreDados::PegarSqlJanelaOrdemHistorico(), {}, kLinhasJanelaPreDados);
}

void TnPreDadosSaneamento::CarregarCursores() {
  TnDMConexao& conexao = ConexaoSaneamento();
  FCursorGeral->Last();
  const std::int64_t limite = FCursorGeral->FieldByName("SEQHISTORICO").Valor().ComoInt64();
  FCursorGeral->First();
  for (const std::string& tabela : TabelasDaOrdemSaneamento(conexao)) {
    if (!FPreDadosControle->TemTabelaEstruturaBanco(tabela)) continue;
    FListaCursorDetalhe.Trocar(tabela, nullptr);
    if (!FPreDadosControle->EhTabelaHistoricoValida(tabela)) continue;
    FListaCursorDetalhe.Trocar(
        tabela, AbrirCursorHistorico(conexao, TnSqlPreDados::PegarSqlHistoricoOrdem(tabela, conexao.PegarTipoCon()),
                                     {{"LIMITE", TnValor(limite)}}));
  }
}

TnMapaExclusao TnPreDadosSaneamento::ExaminarJanela() {
  TnMapaExclusao mapa;
  TnClientDataSet& geral = *FCursorGeral;
  TnPreDadosControle& controle = *FPreDadosControle;
  auto posicionar = [&] { return FListaCursorDetalhe.Posicionar(controle, geral); };
  geral.First();
  while (!geral.Eof()) {
    const std::int64_t seq = geral.FieldByName("SEQHISTORICO").Valor().ComoInt64();
    const std::string tabela = TabelaHistoricoDaLinha(geral);
    if (!posicionar()) {
      mapa[seq] = "";
    } else if (!controle.TemHistorico(geral)) {
      mapa[seq] = tabela;
    } else if (controle.EhBeforeUpdate()) {
      geral.Next();
      // A before-image is dropped only when another before-image follows. At the end of the window
      // it stays, even alone: a window holding just row 10 gives an empty map, and Sanear then
      // ends its loop.
      if (!geral.Eof() && posicionar() && controle.TemHistorico(geral) && controle.EhBeforeUpdate())
        mapa[seq] = tabela;
      continue;
    } else if (controle.EhAfterUpdate() && controle.EhPrimeiroRegistro()) {
      mapa[seq] = tabela;
    } else if (controle.EhAfterUpdate()) {
      const std::string registro = TabelaRegistroDoHistorico(tabela);
      controle.CriarDataSet();
      bool descartar = false;
      try {
        // An update stays only if both tests find a change. If either fails, after-image 42 takes
        // its before-image 41 with it. Rows that are neither image skip this comparison and stay.
        descartar = !controle.TemAlteracaoDataSet() || !controle.TemAlteracaoTabela(registro, registro);
      } catch (...) {
        controle.DestruirDataSet();
        throw;
      }
      controle.DestruirDataSet();
      if (descartar) {
        mapa[seq - 1] = tabela;
        mapa[seq] = tabela;
      }
    }
    geral.Next();
  }
  return mapa;
}

// ---------------------------------------------------------------- replication

void TnPreDadosSaneamento::Replicar(std::int64_t limite) {
  TnDMConexao& conexao = ConexaoSaneamento();
  tamanhosGrupos_.clear();
  std::vector<std::string> tabelas;
  std::vector<int> empresas;
  try {
    // Read while the order rows still exist, as LimparReplicados deletes them and yet needs the
    // table names.
    tabelas = TabelasDaOrdemSaneamento(conexao);
    auto ds = conexao.Abrir(TnSqlPreDados::PegarSqlEmpresasConfiguradas());
    for (ds->First(); !ds->Eof(); ds->Next()) empresas.push_back(ds->Fields(0).Valor().ComoInteger());
    for (std::size_t i = 0; i < empresas.size(); i += kEmpresasGrupoReplicacao) {
      // The last group may be short. With groups of two and companies 1, 4 and 9, the ranges are 1
      // to 4 and 9 to 9, and tamanhosGrupos_ gets 2 and 1. Only the end codes reach the SQL, so
      // the list has to come in ascending order.
      const std::size_t fim = std::min(empresas.size(), i + kEmpresasGrupoReplicacao);
      ReplicarGrupo(empresas[i], empresas[fim - 1], limite, tabelas);
      tamanhosGrupos_.push_back(fim - i);
    }
    // Clearing waits for every group, since later groups copy from the same source rows. A group
    // that throws skips it and leaves those rows in place.
    LimparReplicados(limite, tabelas);
  } catch (const std::exception& e) {
    throw std::runtime_error(PreencherMensagem(kMsgErroReplicarPreDados, {e.what()}));
  }
}

void TnPreDadosSaneamento::ReplicarGrupo(int de, int ate, std::int64_t limite,
                                         const std::vector<std::string>& tabelas) {
  TnDMConexao& conexao = ConexaoSaneamento();
  const TnParametros grupo{{"DE", de}, {"ATE", ate}, {"LIMITE", TnValor(limite)}};
  const TnParametros empresas{{"DE", de}, {"ATE", ate}};
  // The copies and the deletions that trim them form one transaction per group. The two deletions
  // take the company range alone, with no limit, and run only when their table appears in the
  // order.
  EmTransacao(conexao, [&] {
    conexao.Executar(TnSqlPreDados::PegarSqlReplicarPorEmpresa(), grupo);
    conexao.Executar(TnSqlPreDados::PegarSqlReplicarSemEmpresa(), grupo);
    if (TabelaNaListaSaneamento(tabelas, "FUNCPESSOAHS")) conexao.Executar(TnSqlPreDados::PegarSqlExcluirPessoaSemContrato(), empresas);
    if (TabelaNaListaSaneamento(tabelas, "TERCEIROHS")) conexao.Executar(TnSqlPreDados::PegarSqlExcluirTerceiroSemBanco(), empresas);
  });
}

void TnPreDadosSaneamento::LimparReplicados(std::int64_t limite, const std::vector<std::string>& tabelas) {
  TnDMConexao& conexao = ConexaoSaneamento();
  const TnParametros ate{{"LIMITE", TnValor(limite)}};
  // The order of the statements matters: the last ones delete history that has no pre-data, so
  // they run after the pre-data of closed companies has gone.
  EmTransacao(conexao, [&] {
    conexao.Executar(TnSqlPreDados::PegarSqlExcluirOrdemHistorico(), ate);
    conexao.Executar(TnSqlPreDados::PegarSqlExcluirPreDadosEmpresasEncerradas());
    for (const std::string& tabela : tabelas)
      if (FPreDadosControle->EhTabelaHistoricoValida(tabela))
        conexao.Executar(TnSqlPreDados::PegarSqlExcluirHistoricoSemPreDados(tabela, conexao.PegarTipoCon()), ate);
  });
}

}  // namespace ostrel

namespace nPreDadosSaneamento_U {
namespace {
ostrel::TnRegistroPassoMonitor<ostrel::TnPreDadosSaneamento> gPassoSaneamento(ostrel::TnUtilitariosTransmissaoEventos::tUtilSaneamentoPreDados);
}  // namespace
void Inicializar() { gPassoSaneamento.Registrar(); }
void Finalizar() { gPassoSaneamento.Remover(); }
}  // namespace nPreDadosSaneamento_U
