#pragma once
// INSS tables: one per contributor category; their periods and brackets
// hang below them and go with them when a table is deleted.
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgExcluirTabelaINSS =
    "Tabela de INSS Atenção, todos os dados desta Tabela de INSS serão \"Excluídos\"!";
// The range message of the code's entry (schema/inss.tbl).
inline constexpr const char* kMsgCodigoTabINSSInvalido = "Código tabela INSS inválido!";

// The code's numbering and the minimum amount of a new table are the
// TABELAINSS entries of schema/inss.tbl.
class TnRuvDMTabelaINSS : public fw::TnDMClientDataSet {
 public:
  void nClientDataSetBeforeDelete() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;

 private:
  void ConfirmarExclusao();
};

class TnRuvDCTabelaINSS : public fw::TnDMConsulta {
 public:
  void ConfigurarTabela() override;
};

// Deletes what hangs below an INSS table (its periods and their brackets),
// or below one of its periods when dataInicial is given.
void ExcluirDependentesTabelaINSS(const fw::TnValor& codigoTabINSS, const fw::TnValor& dataInicial = {});

}  // namespace corvane

namespace nRuvDMTabelaINSS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaINSS_U
