/*
 * Holds the save checks shared by the pay-item and third-party-service registries. ValidarDado
 * runs the base checks, then refuses the standard table, then looks for the item in another table
 * of the same company. The derived classes supply the table, column, field and wording.
 */
#include "nRuvDMTABELAFINANCEIRABASE_U.h"

#include <stdexcept>

#include "nRuvRegrasTabelaFinanceira_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

void TnRuvDMTABELAFINANCEIRABASE::ValidarDado() {
  TnDMDaEmpresa::ValidarDado();
  const TnClientDataSet& ds = nClientDataSet();
  // Both checks need the company, table and item, so a row missing one of them skips them.
  if (ds.FieldByName("CODIGOEMPRESA").EhNulo() || ds.FieldByName("CODIGOTABFINANC").EhNulo() ||
      PegarCampoItem().EhNulo())
    return;
  // This check needs no query, so it goes before the one that reads the database.
  ChecarTabelaPadrao();
  ChecarItemEmOutraTabela();
}

void TnRuvDMTABELAFINANCEIRABASE::ChecarTabelaPadrao() {
  if (nClientDataSet().FieldByName("CODIGOTABFINANC").ComoInteger() != kTabelaFinanceiraINSSEmpresa) return;
  throw std::runtime_error(MensagemTabelaPadrao("não aceita vínculo manual de " + PegarDescricaoItem() + "s."));
}

// One item, one financial table of the company.
void TnRuvDMTABELAFINANCEIRABASE::ChecarItemEmOutraTabela() {
  const TnClientDataSet& ds = nClientDataSet();
  const TnField& item = PegarCampoItem();
  const std::string coluna = PegarNomeCampoItem();
  // Table and column names cannot be bound as parameters, so they come from the derived class,
  // while the values are bound. Excluding the row's own table lets an existing link be saved
  // again: item 10 linked to table 5 passes in table 5 and is refused in table 6.
  const bool emOutra = PegarTemRegistro(
      PegarNomeTabela(), coluna, "CODIGOEMPRESA = :EMPRESA AND " + coluna + " = :ITEM AND CODIGOTABFINANC <> :TABELA",
      {{"EMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
       {"ITEM", item.Valor()},
       {"TABELA", ds.FieldByName("CODIGOTABFINANC").Valor()}});
  if (!emOutra) return;
  const std::string nome = PegarDescricaoItem();
  // Raised with the item's column, unlike the standard-table error above, which carries just a
  // message.
  throw EnField(coluna, "O " + nome + " selecionado (" + item.ComoString() + ") " +
                            "já está vinculado a outra Tabela Financeira." + " Regra: Um mesmo " + nome +
                            " não pode pertencer a mais de uma classificação.");
}

}  // namespace corvane
