#pragma once
// The row rules the pre-data steps share (steps 2 and 3 of the monitor).
// Reads the connected database's table list once, a history cursor (the
// rows of one history table, by SEQHISTORICO, set by the caller before each
// question) and the layer's event catalogue; answers whether a history row
// is the image before or after an update, whether an update changed
// anything an eSocial event of the registry watches, and deletes processed
// change log (ORDEMHISTORICO) or pre-data (ORDEMHISTORICOPREDADOS) rows with
// their history rows, each batch in one transaction 1.
//
// A history row: SEQHISTORICO, OPERACAO (2 before an update, 3 after it, at
// the next SEQHISTORICO; 4 a deletion; any other an insertion), then the
// registry's columns.
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace fw {
class TnClientDataSet;
class TnDMConexao;
class TnParametros;
}  // namespace fw

namespace ostrel {

inline constexpr int kOperacaoHistoricoAntes = 2;
inline constexpr int kOperacaoHistoricoDepois = 3;
inline constexpr int kOperacaoHistoricoExclusao = 4;

// One history table's rows up to a window's last SEQHISTORICO, with the
// place of each SEQHISTORICO among them.
struct TnCursorHistorico {
  std::unique_ptr<fw::TnClientDataSet> dados;
  std::unordered_map<std::int64_t, int> posicaoPorSeq;  // RecNo of each row
  int primeiraPosicao = 0;
};
// Opens the statement's rows (already ordered by SEQHISTORICO) as a cursor.
std::unique_ptr<TnCursorHistorico> AbrirCursorHistorico(fw::TnDMConexao& conexao, const std::string& sql,
                                                        const fw::TnParametros& valores);

class TnPreDadosControle;

// The history cursors of a window, by table name (upper case, trimmed),
// and the last table whose cursor was found: a row of that table takes its
// cursor without a lookup; a failed lookup leaves the remembered one.
class TnCursoresHistorico {
 public:
  // Frees the table's cursor, and keeps the new one when given.
  void Trocar(const std::string& tabela, std::unique_ptr<TnCursorHistorico> cursor);
  // nullptr when the table has no cursor.
  TnCursorHistorico* Procurar(const std::string& tabela);
  // The control object's cursor set to that of the change log row's
  // table; false when it has none.
  bool Posicionar(TnPreDadosControle& controle, const fw::TnClientDataSet& ordem);
  void Limpar();

 private:
  std::map<std::string, std::unique_ptr<TnCursorHistorico>> cursores_;
  std::string tabelaLembrada_;
  TnCursorHistorico* cursorLembrado_ = nullptr;
};

// The history table's name of a change log row, trimmed and in upper case;
// the registry table it belongs to (without the last two letters).
std::string TabelaHistoricoDaLinha(const fw::TnClientDataSet& ordem);
std::string TabelaRegistroDoHistorico(const std::string& tabelaHistorico);

// SEQHISTORICO -> history table's name (empty: the change log row only).
using TnMapaExclusao = std::map<std::int64_t, std::string>;

class TnPreDadosControle {
 public:
  explicit TnPreDadosControle(fw::TnDMConexao& conexao);
  ~TnPreDadosControle();
  TnPreDadosControle(const TnPreDadosControle&) = delete;
  TnPreDadosControle& operator=(const TnPreDadosControle&) = delete;

  int CodigoEmpresa() const { return FCodigoEmpresa; }
  void SetCodigoEmpresa(int codigo) { FCodigoEmpresa = codigo; }
  void SetCursor(TnCursorHistorico* cursor) { FCursor = cursor; }

  // The trimmed name, in upper case or else in lower case, is a table of the database.
  bool TemTabelaEstruturaBanco(std::string_view tabela) const;
  // A name the deletions and cursors may write into a statement: one of the
  // layer's history tables that the database holds.
  bool EhTabelaHistoricoValida(std::string_view tabela) const;

  // Positions the history cursor on the row of the change log row's
  // SEQHISTORICO; false without a cursor or such a row.
  bool TemHistorico(const fw::TnClientDataSet& ordem);
  bool EhBeforeUpdate() const;
  bool EhAfterUpdate() const;
  bool EhPrimeiroRegistro() const;

  // The comparison record of the positioned row: for an after-image its
  // before-image as the old values and itself as the new ones, else the row
  // alone; text columns in upper case.
  void CriarDataSet();
  void DestruirDataSet();
  const fw::TnClientDataSet& DataSet() const { return *FDataSet; }
  // Any operation but 3; for an after-image, a column from the third on differs.
  bool TemAlteracaoDataSet() const;
  // Any operation but 3; for an after-image, a changed column of `tabela`
  // is watched by an event of `dependente` or of a table depending on it.
  bool TemAlteracaoTabela(std::string_view tabela, std::string_view dependente);

  void ExcluirLoteOrdemHistorico(const TnMapaExclusao& mapa);
  // The history row stays while another company's pre-data names it.
  void ExcluirLoteOrdemHistoricoPreDados(const TnMapaExclusao& mapa);

 private:
  int OperacaoPosicionada() const;
  bool TemAlteracaoTabela(std::string_view tabela, std::string_view dependente, std::set<std::string>& vistas);
  bool AlteracaoVigiada(std::string_view tabela, std::string_view dependente) const;

  fw::TnDMConexao& conexao_;
  int FCodigoEmpresa = 0;
  std::set<std::string> FEstrutura;
  std::unique_ptr<fw::TnClientDataSet> FDataSet;
  TnCursorHistorico* FCursor = nullptr;
};

}  // namespace ostrel
