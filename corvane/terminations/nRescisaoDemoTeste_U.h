#pragma once
// Tests only: the demo's terminations of Daniel Rocha (contract 51) taken
// away as the screen deletes them, with the calculated items and the
// apportionment the demo's calculation wrote, so that a termination typed
// afresh has nothing calculated yet.
#include <map>
#include <stdexcept>
#include <string>

#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDecimal_U.h"
#include "platform/framework/values/nValor_U.h"

namespace corvane::teste {

// A field function's or a field's value as the termination tests read it:
// "(nada)" for no value, dates "dd/mm/yyyy", booleans "1"/"0".
inline std::string TextoDoValor(const fw::TnValor& v) {
  if (v.EhNulo()) return "(nada)";
  if (v.Tipo() == fw::TnTipoCampo::Date) return v.ComoData().EhZero() ? "(nada)" : v.ComoData().ParaTextoBR();
  if (v.Tipo() == fw::TnTipoCampo::Boolean) return v.ComoBoolean() ? "1" : "0";
  return v.ComoString();
}

inline void ApagarRescisoesDaniel(fw::TnDMConexao& conexao) {
  for (const char* tabela : {"RESCISAOEVENTO", "RESCISAORATEIO", "RESCISAO"})
    conexao.Executar(std::string("DELETE FROM ") + tabela + " WHERE CODIGOFUNCCONTR = 51");
}

// A complementary termination of Daniel (sequence 2) of the kind given,
// dismissed on the normal one's date and paid on `pagamento`; a collective
// agreement's one names its calculation.
inline void SemearComplementarDaniel(fw::TnDMConexao& conexao, int tipo, const char* pagamento,
                                     int dissidio = 0) {
  std::map<std::string, fw::TnValor> colunas = {{"CODIGOEMPRESA", fw::TnValor(1)},
                                                {"CODIGOFUNCCONTR", fw::TnValor(51)},
                                                {"COMPLEMENTAR", fw::TnValor(2)},
                                                {"TIPORESCISAO", fw::TnValor(tipo)},
                                                {"DATARESC", fw::TnValor(*fw::TnData::LerBR("28/02/2025"))},
                                                {"DATAPGTORESC", fw::TnValor(*fw::TnData::LerBR(pagamento))}};
  if (dissidio) colunas["CODIGOSINDDISSIDIOEMP"] = fw::TnValor(dissidio);
  fw::teste::InserirLinhaMinima(conexao, "RESCISAO", colunas);
}

// A copy of a saved row with other values, as another module would have
// written it, into the same table or into `destino`.
inline void CopiarLinha(fw::TnDMConexao& conexao, const char* tabela, const std::string& onde,
                        const std::map<std::string, fw::TnValor>& trocas, const char* destino = nullptr) {
  auto ds = conexao.Abrir(std::string("SELECT * FROM ") + tabela + " WHERE " + onde);
  if (ds->IsEmpty()) throw std::runtime_error(std::string("nenhuma linha de ") + tabela + " onde " + onde);
  std::map<std::string, fw::TnValor> colunas;
  for (int i = 0; i < ds->FieldCount(); ++i)
    if (!ds->Fields(i).EhNulo()) colunas[ds->Fields(i).Nome()] = ds->Fields(i).Valor();
  for (const auto& [coluna, valor] : trocas) colunas[coluna] = valor;
  fw::teste::InserirLinhaMinima(conexao, destino ? destino : tabela, colunas);
}

// A pay item of Daniel's termination of the sequence, as its calculation
// writes it: the reference and the value as texts ("28", "1000.00").
inline void InserirItemRescisaoDaniel(fw::TnDMConexao& conexao, int complementar, int evento, const char* referencia,
                                      const char* valor) {
  fw::teste::InserirLinhaMinima(conexao, "RESCISAOEVENTO",
                                {{"CODIGOEMPRESA", fw::TnValor(1)},
                                 {"CODIGOFUNCCONTR", fw::TnValor(51)},
                                 {"COMPLEMENTAR", fw::TnValor(complementar)},
                                 {"CODIGOEVENTO", fw::TnValor(evento)},
                                 {"REFEREVENTO", fw::TnValor(fw::TnDecimal::DeTexto(referencia))},
                                 {"VALOREVENTO", fw::TnValor(fw::TnDecimal::DeTexto(valor))}});
}

inline void ApagarComplementarDaniel(fw::TnDMConexao& conexao) {
  conexao.Executar("DELETE FROM RESCISAO WHERE CODIGOFUNCCONTR = 51 AND COMPLEMENTAR = 2");
}

}  // namespace corvane::teste
