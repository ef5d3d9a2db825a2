#pragma once
// The statements of the pre-data control: the database's table list (the
// connection's own catalogue, per engine) and the deletions of processed
// change log and pre-data rows. Values are bound (:SEQHISTORICO,
// :CODIGOEMPRESA); a history table's name comes only from the layer's
// history-table list, written as a quoted identifier in the engine's case.
#include <string>
#include <string_view>

namespace ostrel {

class TnSqlControlePreDados {
 public:
  // Column NOME: every table of the connected database (views left out).
  static std::string PegarSqlTabelasBanco(int tipoCon);
  // The table's name as the engine stores an unquoted one, quoted.
  static std::string IdentificadorTabela(std::string_view tabela, int tipoCon);

  static std::string PegarSqlDeleteOrdemHistorico();
  static std::string PegarSqlDeleteTabelaHistorico(std::string_view tabela, int tipoCon);
  static std::string PegarSqlDeleteOrdemHistoricoPreDados();
  // Kept while another company's pre-data still names the SEQHISTORICO.
  static std::string PegarSqlDeleteTabelaHistoricoPreDados(std::string_view tabela, int tipoCon);
};

}  // namespace ostrel
