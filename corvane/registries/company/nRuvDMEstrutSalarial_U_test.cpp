#include "nRuvDMEstrutSalarial_U.h"

#include <gtest/gtest.h>

#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "nArvoreSalarialTeste_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "nRuvDMEstrutSalarial_U.h"
#include "nRuvDMTabelaSalarial_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {
namespace nRuvDMEstrutSalarial_U_test {

using namespace fw;
namespace {

class EstrutSalarialTeste : public teste::TnTesteSalarial {};

TEST_P(EstrutSalarialTeste, ChecagensDaGravacaoEMascaraSemPontoFinal) {
  TnRuvDMEstrutSalarial& dm = Abrir<TnRuvDMEstrutSalarial>("TnRuvDMEstrutSalarial");
  struct Caso {
    TnParesCampo valores;
    std::string falha;
  };
  for (const Caso& c : std::vector<Caso>{
           {{{"CODIGOESTRUTSAL", "0"}, {"DESCRESTRUTSAL", "Zero"}, {"MASCESTRUT", "99"}},
            "CODIGOESTRUTSAL: Código da Estrutura Salarial Inválido!"},
           {{{"DESCRESTRUTSAL", "   "}, {"MASCESTRUT", "99"}},
            "DESCRESTRUTSAL: Descrição da Estrutura Salarial não pode ser nula!"},
           {{{"DESCRESTRUTSAL", "Brancos"}, {"MASCESTRUT", "   "}},
            "MASCESTRUT: Máscara da Estrutura Salarial Inválida (Ex. 99.99 ou 9)!"},
           {{{"DESCRESTRUTSAL", "Letras"}, {"MASCESTRUT", "99-AA"}},
            "MASCESTRUT: Máscara da Estrutura Salarial Inválida (Ex. 99.99 ou 9)!"},
           {{{"DESCRESTRUTSAL", "Dois pontos"}, {"MASCESTRUT", "99.."}},  // only one final point goes
            "MASCESTRUT: Máscara da Estrutura Salarial Inválida (Ex. 99.99 ou 9)!"},
           {{{"DESCRESTRUTSAL", "Ponto final"}, {"MASCESTRUT", "99.99."}}, ""}})
    EXPECT_EQ(Erro(dm, [&] { IncluirRegistro(dm, c.valores); }), c.falha) << c.valores.back().second;
  // The next free code, and the mask without its final point.
  EXPECT_EQ(Linhas("SELECT CODIGOESTRUTSAL, MASCESTRUT FROM ESTRUTSALARIAL WHERE CODIGOESTRUTSAL > 3"), "4,99.99;");
}

TEST_P(EstrutSalarialTeste, MascaraTravadaQuandoTabelasAUsam) {
  TnRuvDMEstrutSalarial& dm = Abrir<TnRuvDMEstrutSalarial>("TnRuvDMEstrutSalarial");
  TnClientDataSet& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOESTRUTSAL", {std::int16_t(1)}));
  EXPECT_FALSE(dm.EstadoCampo("MASCESTRUT").enabled);
  // Locked, the mask is not typed at all.
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "1"}}, {{"MASCESTRUT", "999.99"}}); }),
            "MASCESTRUT: O campo Máscara da Estrutura não pode ser alterado");
  // Other columns still change.
  AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "1"}}, {{"DESCRESTRUTSAL", "Administração"}});
  // Without salary tables the mask is free.
  ASSERT_TRUE(ds.Locate("CODIGOESTRUTSAL", {std::int16_t(2)}));
  EXPECT_TRUE(dm.EstadoCampo("MASCESTRUT").enabled);
  AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "2"}}, {{"MASCESTRUT", "99.9"}});
  // A salary table that comes to use the structure while its mask is being
  // typed locks it before the save.
  ASSERT_TRUE(ds.Locate("CODIGOESTRUTSAL", {std::int16_t(2)}));
  DigitarCampo(dm, "MASCESTRUT", "9.9");
  ExecutarSQLDireto("INSERT INTO TABELASALARIAL (CODIGOESTRUTSAL, CODIGOTABSAL, TIPOCONTA, DESCRTABSAL) "
                    "VALUES (2, '1', 1, 'Chegou')");
  EXPECT_EQ(Erro(dm, [&] { ds.Post(); }), "MASCESTRUT: Você não pode alterar esta máscara");
  ExecutarSQLDireto("DELETE FROM TABELASALARIAL WHERE CODIGOESTRUTSAL = 2");
  EXPECT_EQ(Linhas("SELECT CODIGOESTRUTSAL, DESCRESTRUTSAL, MASCESTRUT FROM ESTRUTSALARIAL WHERE CODIGOESTRUTSAL < 3 "
                   "ORDER BY 1"),
            "1,Administração,99.99;2,Sem tabelas,99.9;");
  // The key of a saved structure does not change.
  EXPECT_EQ(Erro(dm, [&] { AlterarRegistro(dm, {{"CODIGOESTRUTSAL", "2"}}, {{"CODIGOESTRUTSAL", "8"}}); }),
            "CODIGOESTRUTSAL: O campo Estrutura Salarial não pode ser alterado");
}

TEST_P(EstrutSalarialTeste, PrimeiraEstruturaComAMascaraLivre) {
  for (const char* tabela : {"TABELASALPER", "TABELASALARIAL", "ESTRUTSALARIAL"})
    ExecutarSQLDireto(std::string("DELETE FROM ") + tabela);
  TnRuvDMEstrutSalarial& dm = Abrir<TnRuvDMEstrutSalarial>("TnRuvDMEstrutSalarial");
  EXPECT_TRUE(dm.EstadoCampo("MASCESTRUT").enabled);
  IncluirRegistro(dm, {{"DESCRESTRUTSAL", "Primeira"}, {"MASCESTRUT", "9"}});
  EXPECT_EQ(Linhas("SELECT CODIGOESTRUTSAL, MASCESTRUT FROM ESTRUTSALARIAL"), "1,9;");
  EXPECT_TRUE(dm.EstadoCampo("MASCESTRUT").enabled);
}

TEST_P(EstrutSalarialTeste, ExclusaoPerguntaELevaTabelasEPeriodos) {
  TnRuvDMEstrutSalarial& dm = Abrir<TnRuvDMEstrutSalarial>("TnRuvDMEstrutSalarial");
  {
    auto& roteiro = Responder({"Cancelar"});
    EXPECT_THROW(ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", "1"}}), EAbort);
    ASSERT_EQ(roteiro.Perguntas().size(), 1u);
    EXPECT_EQ(roteiro.Perguntas()[0].texto,
              "Estrutura Salarial Atenção, todos os dados da Tabela Salarial que utilizam esta Estrutura Salarial "
              "serão \"Excluídos\"!");
    EXPECT_EQ(roteiro.Perguntas()[0].legendas, (std::vector<std::string>{"OK", "Cancelar"}));
  }
  EXPECT_EQ(PegarQtdRegistro("TABELASALARIAL", "*", "CODIGOESTRUTSAL = 1"), 4);
  Responder({"OK"});
  ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", "1"}});
  EXPECT_EQ(Linhas("SELECT CODIGOESTRUTSAL FROM ESTRUTSALARIAL ORDER BY 1"), "2;3;");
  EXPECT_EQ(Linhas("SELECT DISTINCT CODIGOESTRUTSAL FROM TABELASALARIAL"), "3;");
  EXPECT_EQ(PegarQtdRegistro("TABELASALPER", "*"), 0);
}

TEST_P(EstrutSalarialTeste, ExclusaoRecusadaQuandoHistoricosOuEmpresasAUsam) {
  TnRuvDMEstrutSalarial& dm = Abrir<TnRuvDMEstrutSalarial>("TnRuvDMEstrutSalarial");
  teste::HistoricoSalarial(Conexao(), 3, "1.1");
  ExecutarSQLDireto("INSERT INTO CFGEMPRESARUV (CODIGOEMPRESA, CODIGOESTRUTSAL) VALUES (1, 2)");
  const std::string emUso =
      "CODIGOESTRUTSAL: Estrutura Salarial utilizada no Histórico de Salários de funcionários ou na configuração de "
      "empresas, não pode ser excluída!";
  Responder();  // refused before any question
  for (const char* codigo : {"2", "3"})
    EXPECT_EQ(Erro(dm, [&] { ExcluirRegistro(dm, {{"CODIGOESTRUTSAL", codigo}}); }), emUso) << codigo;
  EXPECT_EQ(PegarQtdRegistro("ESTRUTSALARIAL", "*"), 3);
  EXPECT_EQ(PegarQtdRegistro("TABELASALARIAL", "*", "CODIGOESTRUTSAL = 3"), 2);
}

TEST_P(EstrutSalarialTeste, AcoesDoMenuComCategoriaLegendaEDireitos) {
  TnActionList lista;
  const TnExecutarAction nada = [](TnAction&) {};
  for (const char* classe : {"TnRuvDMEstrutSalarial", "TnRuvDMTabelaSalarial", "TnRuvDCTabelaSalarial",
                             "TnRuvDMTabelaSalPer", "TnRuvDCTabelaSalPer"})
    nFindClass(classe)->GerarPrincAction(lista, nada, {kModuloFolha});
  struct Caso {
    const char* nome;
    const char* categoria;
    const char* caption;
    int ordem;
    bool controla;
    bool semMenu;
  };
  for (const Caso& c : std::vector<Caso>{
           {"actTnRuvDMEstrutSalarial", "02 Funcionários\\030 Históricos\\160 Salário\\020 Estrutura\\",
            "Estrutura Salarial", 10, true, false},
           {"actTnRuvDMTabelaSalarial", "02 Funcionários\\030 Históricos\\160 Salário\\010 Estrutura",
            "Tabela Salarial", 20, true, false},
           {"actTnRuvDCTabelaSalarial",
            "01 Cadastros\\00 Consultas\\02 Funcionários\\030 Históricos\\155 Salário\\010 Estrutura",
            "Tabela Salarial", 20, false, false},
           {"actTnRuvDMTabelaSalPer", "02 Funcionários\\020 Salários\\010 Estrutura", "Períodos da Tabela Salarial", 0,
            true, true},
           {"actTnRuvDCTabelaSalPer", "01 Cadastros\\00 Consultas\\02 Funcionários\\020 Salários\\010 Estrutura",
            "Tabela Salarial por Período", 0, false, false}}) {
    const TnAction* a = lista.FindAction(c.nome);
    ASSERT_NE(a, nullptr) << c.nome;
    EXPECT_EQ(a->Categoria(), c.categoria);
    EXPECT_EQ(a->Caption(), c.caption);
    EXPECT_EQ(a->Ordem(), c.ordem);
    EXPECT_EQ(a->ControlaDireito(), c.controla);
    EXPECT_EQ(a->SemMenu(), c.semMenu);
  }
  EXPECT_EQ(lista.FindAction("actTnRuvDMTabelaSalPer")->HashDireito(), GetHashComp("actTnRuvDMTabelaSalarial"));
  TnActionList semFolha;
  nFindClass("TnRuvDMEstrutSalarial")->GerarPrincAction(semFolha, nada, {kModuloFiscal});
  EXPECT_EQ(semFolha.Count(), 0u);
}

TAVIREL_NOS_DOIS_MOTORES(EstrutSalarialTeste);

}  // namespace
}  // namespace nRuvDMEstrutSalarial_U_test
}  // namespace corvane
