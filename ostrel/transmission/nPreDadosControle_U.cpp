#include "nPreDadosControle_U.h"

#include "nSqlControlePreDados_U.h"
#include "platform/bookkeeping/nEmTransacao_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nEstruturaHistorico_U.h"
#include "platform/bookkeeping/nEventoESocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nBlocoComando_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace bookkeeping;

namespace {

// Statements of a deletion batch run whenever this many are queued.
constexpr std::size_t kComandosPorExecucaoPreDados = 500;

// Upper case of UTF-8 text: ASCII and the accented Latin letters (à..þ
// but ÷), which is what the registries' texts hold.
std::string MaiusculasPreDados(const std::string& texto) {
  std::string r = texto;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const auto c = static_cast<unsigned char>(r[i]);
    if (c >= 'a' && c <= 'z') {
      r[i] = static_cast<char>(c - 32);
    } else if (c == 0xC3 && i + 1 < r.size()) {
      const auto d = static_cast<unsigned char>(r[i + 1]);
      if (d >= 0xA0 && d <= 0xBE && d != 0xB7) r[i + 1] = static_cast<char>(d - 0x20);
      ++i;
    }
  }
  return r;
}

bool EhTextoPreDados(const TnDefTipo& tipo) {
  return tipo.tipo == TnTipoCampo::String || tipo.tipo == TnTipoCampo::FixedChar;
}

TnValores ValoresComparacaoPreDados(const TnClientDataSet& ds) {
  TnValores valores = ds.ValoresLinha();
  for (int i = 0; i < ds.FieldCount(); ++i) {
    TnValor& v = valores[static_cast<std::size_t>(i)];
    if (!v.EhNulo() && EhTextoPreDados(ds.Fields(i).Tipo())) v = TnValor(MaiusculasPreDados(v.ComoString()));
  }
  return valores;
}

}  // namespace

std::unique_ptr<TnCursorHistorico> AbrirCursorHistorico(TnDMConexao& conexao, const std::string& sql,
                                                        const TnParametros& valores) {
  auto cursor = std::make_unique<TnCursorHistorico>();
  cursor->dados = conexao.Abrir(sql, valores);
  TnClientDataSet& ds = *cursor->dados;
  const int seq = ds.FieldByName("SEQHISTORICO").Indice();
  cursor->posicaoPorSeq.reserve(static_cast<std::size_t>(ds.RecordCount()));
  ds.First();
  cursor->primeiraPosicao = ds.RecNo();
  for (; !ds.Eof(); ds.Next()) cursor->posicaoPorSeq.emplace(ds.Valor(seq).ComoInt64(), ds.RecNo());
  ds.First();
  return cursor;
}

void TnCursoresHistorico::Trocar(const std::string& tabela, std::unique_ptr<TnCursorHistorico> cursor) {
  if (auto it = cursores_.find(tabela); it != cursores_.end()) {
    if (cursorLembrado_ == it->second.get()) {
      cursorLembrado_ = nullptr;
      tabelaLembrada_.clear();
    }
    cursores_.erase(it);
  }
  if (cursor) cursores_.emplace(tabela, std::move(cursor));
}

TnCursorHistorico* TnCursoresHistorico::Procurar(const std::string& tabela) {
  if (cursorLembrado_ && tabela == tabelaLembrada_) return cursorLembrado_;
  const auto it = cursores_.find(tabela);
  if (it == cursores_.end()) return nullptr;
  tabelaLembrada_ = tabela;
  cursorLembrado_ = it->second.get();
  return cursorLembrado_;
}

bool TnCursoresHistorico::Posicionar(TnPreDadosControle& controle, const TnClientDataSet& ordem) {
  TnCursorHistorico* cursor = Procurar(TabelaHistoricoDaLinha(ordem));
  controle.SetCursor(cursor);
  return cursor != nullptr;
}

void TnCursoresHistorico::Limpar() {
  cursores_.clear();
  tabelaLembrada_.clear();
  cursorLembrado_ = nullptr;
}

std::string TabelaHistoricoDaLinha(const TnClientDataSet& ordem) {
  const TnValor v = ordem.FieldByName("TABELAHISTORICO").Valor();
  return v.EhNulo() ? std::string() : EmMaiusculas(ApararEspacos(v.ComoString()));
}

std::string TabelaRegistroDoHistorico(const std::string& tabelaHistorico) {
  return tabelaHistorico.size() > 2 ? tabelaHistorico.substr(0, tabelaHistorico.size() - 2) : std::string();
}

TnPreDadosControle::TnPreDadosControle(TnDMConexao& conexao) : conexao_(conexao) {
  auto tabelas = conexao.Abrir(TnSqlControlePreDados::PegarSqlTabelasBanco(conexao.PegarTipoCon()));
  for (tabelas->First(); !tabelas->Eof(); tabelas->Next())
    FEstrutura.insert(std::string(ApararEspacos(tabelas->Fields(0).Valor().ComoString())));
}

TnPreDadosControle::~TnPreDadosControle() = default;

bool TnPreDadosControle::TemTabelaEstruturaBanco(std::string_view tabela) const {
  const std::string_view nome = ApararEspacos(tabela);
  return FEstrutura.contains(EmMaiusculas(nome)) || FEstrutura.contains(EmMinusculas(nome));
}

bool TnPreDadosControle::EhTabelaHistoricoValida(std::string_view tabela) const {
  return EhTabelaHistorico(tabela) && TemTabelaEstruturaBanco(tabela);
}

// ---------------------------------------------------------------- the positioned row

bool TnPreDadosControle::TemHistorico(const TnClientDataSet& ordem) {
  if (!FCursor || !FCursor->dados) return false;
  const std::int64_t seq = ordem.FieldByName("SEQHISTORICO").Valor().ComoInt64();
  const auto it = FCursor->posicaoPorSeq.find(seq);
  if (it == FCursor->posicaoPorSeq.end()) return false;
  FCursor->dados->SetRecNo(it->second);
  return true;
}

int TnPreDadosControle::OperacaoPosicionada() const {
  const TnValor v = FCursor->dados->FieldByName("OPERACAO").Valor();
  return v.EhNulo() ? 0 : v.ComoInteger();
}

bool TnPreDadosControle::EhBeforeUpdate() const { return OperacaoPosicionada() == kOperacaoHistoricoAntes; }
bool TnPreDadosControle::EhAfterUpdate() const { return OperacaoPosicionada() == kOperacaoHistoricoDepois; }
bool TnPreDadosControle::EhPrimeiroRegistro() const { return FCursor->dados->RecNo() == FCursor->primeiraPosicao; }

// ---------------------------------------------------------------- the comparison record

void TnPreDadosControle::CriarDataSet() {
  TnClientDataSet& cursor = *FCursor->dados;
  FDataSet = std::make_unique<TnClientDataSet>();
  for (int i = 0; i < cursor.FieldCount(); ++i)
    FDataSet->AdicionarCampo(EmMaiusculas(cursor.Fields(i).Nome()), cursor.Fields(i).Tipo());
  FDataSet->CreateDataSet();
  if (EhAfterUpdate() && !EhPrimeiroRegistro()) {
    cursor.Prior();
    FDataSet->AdicionarLinha(ValoresComparacaoPreDados(cursor));
    cursor.Next();
    FDataSet->First();
    FDataSet->Edit();
    const TnValores depois = ValoresComparacaoPreDados(cursor);
    for (int i = 0; i < FDataSet->FieldCount(); ++i) FDataSet->Fields(i).DefinirValor(depois[static_cast<std::size_t>(i)]);
    FDataSet->Post();
  } else {
    FDataSet->AdicionarLinha(ValoresComparacaoPreDados(cursor));
    FDataSet->First();
  }
}

void TnPreDadosControle::DestruirDataSet() { FDataSet.reset(); }

bool TnPreDadosControle::TemAlteracaoDataSet() const {
  if (!EhAfterUpdate()) return true;
  for (int i = 2; i < FDataSet->FieldCount(); ++i)
    if (!(FDataSet->Fields(i).OldValue() == FDataSet->Fields(i).Valor())) return true;
  return false;
}

// ---------------------------------------------------------------- relevance

bool TnPreDadosControle::TemAlteracaoTabela(std::string_view tabela, std::string_view dependente) {
  if (!EhAfterUpdate()) return true;
  std::set<std::string> vistas;
  return TemAlteracaoTabela(tabela, dependente, vistas);
}

// A dependency leading back to a table already asked about ends there.
bool TnPreDadosControle::TemAlteracaoTabela(std::string_view tabela, std::string_view dependente,
                                            std::set<std::string>& vistas) {
  if (!vistas.insert(EmMaiusculas(dependente)).second) return false;
  if (AlteracaoVigiada(tabela, dependente)) return true;
  for (const TnDependenciaTabela& d : TabelasDependentes())
    if (TemRelacaoTabelaOrigem(d, dependente) && TemAlteracaoTabela(tabela, d.tabela, vistas)) return true;
  return false;
}

bool TnPreDadosControle::AlteracaoVigiada(std::string_view tabela, std::string_view dependente) const {
  const std::string nomeTabela = EmMaiusculas(tabela);
  for (const TnEventoCatalogo* catalogo : PegarEventosPorTabela(dependente)) {
    std::unique_ptr<TnEventoESocial> evento = eSocialRuv().Evento(FCodigoEmpresa, catalogo->codigo);
    if (!evento) continue;
    const auto& vigiados = evento->Catalogo().GetCamposVerificaAlteracao();
    for (int i = 2; i < FDataSet->FieldCount(); ++i) {
      const TnField& campo = FDataSet->Fields(i);
      if (campo.OldValue() == campo.Valor()) continue;
      const std::string nomeCampo = EmMaiusculas(campo.Nome());
      for (const TnCampoVerificado& v : vigiados)
        if (EmMaiusculas(v.tabela) == nomeTabela && EmMaiusculas(v.campo) == nomeCampo) return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------- deletions

void TnPreDadosControle::ExcluirLoteOrdemHistorico(const TnMapaExclusao& mapa) {
  const int tipoCon = conexao_.PegarTipoCon();
  EmTransacao(conexao_, [&] {
    TAutoExecBlockCommand bloco(conexao_, kComandosPorExecucaoPreDados);
    for (const auto& [seq, tabela] : mapa) {
      bloco.Adicionar(TnSqlControlePreDados::PegarSqlDeleteOrdemHistorico(), {{"SEQHISTORICO", TnValor(seq)}});
      if (EhTabelaHistoricoValida(tabela))
        bloco.Adicionar(TnSqlControlePreDados::PegarSqlDeleteTabelaHistorico(tabela, tipoCon),
                        {{"SEQHISTORICO", TnValor(seq)}});
    }
    bloco.ExecutarTodos();
  });
}

void TnPreDadosControle::ExcluirLoteOrdemHistoricoPreDados(const TnMapaExclusao& mapa) {
  const int tipoCon = conexao_.PegarTipoCon();
  EmTransacao(conexao_, [&] {
    TAutoExecBlockCommand bloco(conexao_, kComandosPorExecucaoPreDados);
    for (const auto& [seq, tabela] : mapa) {
      const TnParametros chave{{"CODIGOEMPRESA", FCodigoEmpresa}, {"SEQHISTORICO", TnValor(seq)}};
      bloco.Adicionar(TnSqlControlePreDados::PegarSqlDeleteOrdemHistoricoPreDados(), chave);
      if (EhTabelaHistoricoValida(tabela))
        bloco.Adicionar(TnSqlControlePreDados::PegarSqlDeleteTabelaHistoricoPreDados(tabela, tipoCon), chave);
    }
    bloco.ExecutarTodos();
  });
}

}  // namespace ostrel
