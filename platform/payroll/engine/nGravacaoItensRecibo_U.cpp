/*
 * Replaces a receipt's calculated rows in three ordered steps: note the pay items stored with
 * another origin, delete the calculated rows, then insert the new items one by one, passing over
 * the noted codes.
 */
#include "nGravacaoItensRecibo_U.h"

#include <set>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/values/nOrigemDado_U.h"

namespace payroll {

using namespace fw;

void SubstituirItensCalculados(TnDMConexao& con, const TnChaveItensRecibo& c, const std::vector<TnItemCalculado>& itens,
                               int usuario) {
  // A typed row wins over the calculation: if pay item 70 is stored with an origin other than 1, a
  // newly calculated 70 is dropped, whatever its amount.
  std::set<int> digitados;
  auto ds = con.Abrir("SELECT CODIGOEVENTO FROM " + c.tabela + " WHERE " + c.condicao + " AND ORIGEMDADO <> 1",
                      c.parametros);
  for (ds->First(); !ds->Eof(); ds->Next()) digitados.insert(ds->Fields(0).ComoInteger());
  con.Executar("DELETE FROM " + c.tabela + " WHERE " + c.condicao + " AND ORIGEMDADO = 1",
               c.parametros);
  const TnDataHora agora = TnDataHora::Agora();
  const std::string inserir = "INSERT INTO " + c.tabela + " (" + c.colunas +
                              ", CODIGOEVENTO, BASEEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, "
                              "DATAHORALCTO) VALUES (" + c.valores + ", :EV, :B, :R, :V, :O, :U, :D)";
  for (const TnItemCalculado& item : itens) {
    if (digitados.count(item.codigo)) continue;
    // Each item starts from its own copy of the key's parameters, since the item's names are added
    // to it.
    TnParametros p = c.parametros;
    p.Adicionar("EV", item.codigo);
    p.Adicionar("B", item.base.Arredondar(9));
    p.Adicionar("R", item.referencia.Arredondar(2));
    p.Adicionar("V", item.valor);
    p.Adicionar("O", kOrigemAutomatico);
    p.Adicionar("U", usuario);
    p.Adicionar("D", agora);
    con.Executar(inserir, p);
  }
}

}  // namespace payroll
