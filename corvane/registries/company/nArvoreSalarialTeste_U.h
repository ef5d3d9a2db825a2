#pragma once
// The salary modules' tests (tests only) on the module fixture, with this
// tree in place of the demo structure: structure 1 "99.99": titles 01 and 02, analytic 01.01 (one
// period) and 02.01 (two periods); structure 2 "9" without tables;
// structure 3 "9.9.9": title 1, analytic 1.1. No company configuration or
// salary history points at them: the tests that need one add it.
#include <string>

#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane::teste {

inline void SemearArvoreSalarial(fw::TnDMConexao& conexao) {
  for (const char* tabela : {"TABELASALPER", "TABELASALARIAL", "ESTRUTSALARIAL", "CFGEMPRESARUV"})
    conexao.Executar(std::string("DELETE FROM ") + tabela);
  struct Estrutura {
    int codigo;
    const char *descricao, *mascara;
  };
  for (const Estrutura& e : {Estrutura{1, "Administrativa", "99.99"}, Estrutura{2, "Sem tabelas", "9"},
                             Estrutura{3, "Três níveis", "9.9.9"}})
    fw::teste::InserirLinhaMinima(conexao, "ESTRUTSALARIAL",
                       {{"CODIGOESTRUTSAL", e.codigo}, {"DESCRESTRUTSAL", e.descricao}, {"MASCESTRUT", e.mascara}});
  struct Tabela {
    int estrutura;
    const char* codigo;
    int tipoConta;
    fw::TnValor tipoSalario;
    const char* descricao;
  };
  for (const Tabela& t : {Tabela{1, "01", 1, {}, "Administrativo"}, Tabela{1, "01.01", 2, 1, "Auxiliar"},
                          Tabela{1, "02", 1, {}, "Operacional"}, Tabela{1, "02.01", 2, 5, "Operador"},
                          Tabela{3, "1", 1, {}, "Geral"}, Tabela{3, "1.1", 2, 1, "Geral analítica"}})
    fw::teste::InserirLinhaMinima(conexao, "TABELASALARIAL",
                       {{"CODIGOESTRUTSAL", t.estrutura}, {"CODIGOTABSAL", t.codigo}, {"TIPOCONTA", t.tipoConta},
                        {"TIPOSALARIO", t.tipoSalario}, {"DESCRTABSAL", t.descricao}});
  for (const auto& [tabela, data, valor] : {std::tuple{"01.01", "01/01/2024", "1800.00"},
                                            std::tuple{"02.01", "01/01/2024", "12.50"},
                                            std::tuple{"02.01", "01/01/2025", "13.75"}})
    fw::teste::InserirLinhaMinima(conexao, "TABELASALPER",
                       {{"CODIGOESTRUTSAL", 1}, {"CODIGOTABSAL", tabela}, {"DATAINICIAL", fw::teste::Data(data)},
                        {"VALORSAL", fw::teste::Dec(valor)}, {"COMPLSAL", fw::teste::Dec("0")}, {"ANTECSAL", fw::teste::Dec("0")},
                        {"CODIGOMOTIVO", 1}});
}

// A salary history row of a contract no demo row has, pointing at a
// structure and table.
inline void HistoricoSalarial(fw::TnDMConexao& conexao, int estrutura, const char* tabela) {
  fw::teste::InserirLinhaMinima(conexao, "FUNCSALARIO",
                     {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 901}, {"DATAINICIAL", fw::teste::Data("01/01/2024")}, {"SEQ", 1},
                      {"CODIGOESTRUTSAL", estrutura}, {"CODIGOTABSAL", tabela}, {"CODIGOMOTIVO", 1},
                      {"TIPOSALARIO", 1}, {"VALORSAL", fw::teste::Dec("1800")}, {"SALCARNE", fw::teste::Dec("0")}, {"ORIGEMDADO", 2},
                      {"CODIGOUSUARIO", 1}, {"DATAHORALCTO", fw::TnDataHora::DeComponentes(2024, 1, 1, 8, 0)}});
}

class TnTesteSalarial : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    fw::teste::TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    SemearArvoreSalarial(Conexao());
    Contexto().DefinirUsuario(7, "teste");
  }
};

}  // namespace corvane::teste
