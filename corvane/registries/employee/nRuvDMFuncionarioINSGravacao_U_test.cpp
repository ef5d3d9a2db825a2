#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "nFuncionarioINSTeste_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nControleXMLeSocial_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane::teste {
namespace nRuvDMFuncionarioINSGravacao_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;
using namespace bookkeeping::teste;

namespace {

using namespace fw;
using namespace fw::teste;
using ::testing::HasSubstr;

class FuncionarioINSGravacaoTeste : public TnFuncionarioINSTeste {
 protected:
  void SetUp() override {
    TnFuncionarioINSTeste::SetUp();
    if (IsSkipped()) return;
    InstalarCamadaESocialReal(Contexto());
  }
  int ProximoContrato() {
    return PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E", {{"E", kEmpresaDemo}})
               .ComoInteger() +
           1;
  }
  int ProximaPessoa() { return PegarValorCampo("FUNCPESSOA", "MAX(CODIGOFUNCPESSOA)").ComoInteger() + 1; }
  // How many rows each table the save writes holds: what a failed save must
  // leave as it was.
  std::string Contagens() {
    std::string sql;
    for (const char* t : {"FUNCPESSOA", "FUNCCONTRATO", "FUNCCARGO", "FUNCLEGAIS", "FUNCLOCAL", "FUNCESCALA",
                          "FUNCSALARIO", "DEPENDENTE", "FUNCSINDICATO", "FUNCSEGURO", "FUNCCTPS", "FUNCADICIONAL",
                          "FUNCLOCALCTB", "PERIODOAQUIS", "ALTERACAOSEFIP", "ESOCIALTRANSACAO", "ESOCIALDADOSS2200"})
      sql += std::string(sql.empty() ? "" : " UNION ALL ") + "SELECT '" + t + "', COUNT(*) FROM " + t;
    return Linhas(sql);
  }
};

// A clerk types no sex, schooling, nationality nor harmful agent: the new
// worker takes the defaults. With the demo company's salary structure the
// salary comes from a table with values; a company without one takes the
// salary typed.
TEST_P(FuncionarioINSGravacaoTeste, AdmissaoComOQueOBalconistaDigitaNosDoisTiposDeEmpresa) {
  struct Caso {
    bool estrutura;
    TnParesCampo trocas;
    const char* salario;  // CODIGOESTRUTSAL, CODIGOTABSAL, VALORSAL
  };
  const TnParesCampo semPadroes = {{"SEXO", ""}, {"GRAUINSTR", ""}, {"NACIONALIDADE", ""}, {"AGENTENOCIVO", ""}};
  auto com = [&](TnParesCampo mais) {
    TnParesCampo t = semPadroes;
    t.insert(t.end(), mais.begin(), mais.end());
    return t;
  };
  const Caso casos[] = {
      {true, com({{"CODIGOTABSAL", "01.01"}}), "1,01.01,1950.00;"},
      {false, com({{"NOMEFUNCGRAVA", "Renata Alves"}, {"CPFFUNC", "11144477735"}, {"VALORSAL", "2500,00"}}),
       ",,2500.00;"},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.estrutura);
    if (!caso.estrutura) {
      InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
      ExecutarSQLDireto("UPDATE CFGEMPRESARUV SET UTILESTRUTSAL = '0', CODIGOESTRUTSAL = NULL");
      Contexto().SetarValorExternalVar("gUtilEstrutSal", "0");
      Contexto().SetarValorExternalVar("gCodigoEstrutSal", "");
    }
    const std::string c = std::to_string(ProximoContrato());
    auto& dm = Cadastro();
    DigitarNovoFuncionario(dm, caso.trocas);
    ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
    const std::string doContrato = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c;
    EXPECT_EQ(Linhas("SELECT P.SEXO, P.GRAUINSTR, P.NACIONALIDADE FROM FUNCPESSOA P JOIN FUNCCONTRATO F ON "
                     "F.CODIGOFUNCPESSOA = P.CODIGOFUNCPESSOA WHERE F.CODIGOEMPRESA = 1 AND F.CODIGOFUNCCONTR = " + c),
              "1,7,10;");
    EXPECT_EQ(Linhas("SELECT AGENTENOCIVO FROM FUNCADICIONAL" + doContrato), "00;");
    EXPECT_EQ(Linhas("SELECT CODIGOESTRUTSAL, CODIGOTABSAL, VALORSAL FROM FUNCSALARIO" + doContrato), caso.salario);
  }
}

// A new worker typed on the screen is admitted in one save: the person, the
// contract carrying the person's new code, the first row of each history,
// the mother as a dependant, the acquisition periods up to today, the SEFIP
// alteration of a new registration and one admission event.
TEST_P(FuncionarioINSGravacaoTeste, NovoFuncionarioAdmitidoNumaGravacao) {
  const int contrato = ProximoContrato(), pessoa = ProximaPessoa();
  const std::string c = std::to_string(contrato);
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm);
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT NOMEFUNC, CPFFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(pessoa)),
            "Fernanda Alves,529.982.247-25;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA, MATRICULAESOCIAL, CATEGESOCIAL FROM FUNCCONTRATO WHERE "
                   "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c),
            std::to_string(pessoa) + "," + c + ",101;");
  const std::string doContrato = " WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c;
  EXPECT_EQ(Linhas("SELECT CODIGOCARGO, DATAINICIAL FROM FUNCCARGO" + doContrato), "3,02/03/2026;");
  EXPECT_EQ(Linhas("SELECT CODIGOESTAB, DATATRANSF FROM FUNCLOCAL" + doContrato), "1,02/03/2026;");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA, TIPOJORNADA FROM FUNCESCALA" + doContrato), "2,2;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCSALARIO" + doContrato), "1;");
  EXPECT_EQ(Linhas("SELECT CODIGOSIND FROM FUNCSINDICATO" + doContrato), "1;");
  EXPECT_EQ(Linhas("SELECT NOMEDEPEND, PARENTESCO, SEXO FROM DEPENDENTE" + doContrato), "Maria Alves,03,2;");
  EXPECT_EQ(Linhas("SELECT DATAINICIAL, DATAFINAL FROM PERIODOAQUIS" + doContrato + " ORDER BY DATAINICIAL"),
            "02/03/2026,01/03/2027;");
  const TnData hoje = TnData::Hoje();
  EXPECT_EQ(Linhas("SELECT DATAALTER, CODIGOALTERSEFIP FROM ALTERACAOSEFIP" + doContrato),
            hoje.SomarDias(1 - hoje.Dia()).ParaTextoBR() + ",999;");
  EXPECT_EQ(Linhas("SELECT T.EVENTO, T.OPERACAO, T.STATUS FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2200 D ON "
                   "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                   "WHERE T.CODIGOEMPRESA = 1 AND D.CODIGOFUNCCONTR = " + c),
            "S-2200,1,0;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM TIPOCONTRATOEMPRESA WHERE CODIGOEMPRESA = 1 AND CODIGOTIPOCONTR = 1"),
            "1;");
}

// A failure anywhere in the save leaves nothing of it written; the row
// stays on the screen, and once the cause is gone the same save goes through.
TEST_P(FuncionarioINSGravacaoTeste, FalhaEmQualquerEscritorNaoDeixaNadaGravado) {
  const int contrato = ProximoContrato(), pessoa = ProximaPessoa();
  struct Caso {
    const char* tabela;
    std::string condicao;
  };
  const std::string outroContrato = "CODIGOFUNCCONTR <> " + std::to_string(contrato);
  const Caso casos[] = {{"FUNCPESSOA", "CODIGOFUNCPESSOA <> " + std::to_string(pessoa)},
                        {"FUNCCONTRATO", outroContrato},
                        {"FUNCCARGO", outroContrato},
                        {"FUNCLEGAIS", outroContrato},
                        {"FUNCLOCAL", outroContrato},
                        {"FUNCESCALA", outroContrato},
                        {"FUNCSALARIO", outroContrato},
                        {"DEPENDENTE", outroContrato},
                        {"FUNCSINDICATO", outroContrato},
                        {"FUNCSEGURO", outroContrato},
                        {"FUNCCTPS", outroContrato},
                        {"FUNCADICIONAL", outroContrato},
                        {"FUNCLOCALCTB", outroContrato},
                        {"PERIODOAQUIS", outroContrato},
                        {"ALTERACAOSEFIP", outroContrato},
                        {"ESOCIALDADOSS2200", outroContrato}};
  const std::string antes = Contagens();
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.tabela);
    ExecutarSQLDireto(std::string("ALTER TABLE ") + caso.tabela + " ADD CONSTRAINT CKFALHAGRAVACAO CHECK (" +
                      caso.condicao + ")");
    auto& dm = Cadastro();
    DigitarNovoFuncionario(dm);
    // (no cancel after the failure: the clerk still has the row)
    // (PostgreSQL names the constraint in lower case)
    std::string erro = Erro([&] { dm.Gravar(); });
    std::transform(erro.begin(), erro.end(), erro.begin(), [](unsigned char c) { return std::toupper(c); });
    EXPECT_THAT(erro, HasSubstr("CKFALHAGRAVACAO"));
    EXPECT_EQ(Contagens(), antes);
    EXPECT_EQ(dm.nClientDataSet().State(), TnDataSetState::dsInsert);
    EXPECT_EQ(dm.nClientDataSet().FieldByName("NOMEFUNCGRAVA").ComoString(), "Fernanda Alves");
    ExecutarSQLDireto(std::string("ALTER TABLE ") + caso.tabela + " DROP CONSTRAINT CKFALHAGRAVACAO");
    if (&caso == &casos[std::size(casos) - 1]) {
      // The clerk saves the same row again.
      EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
      EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " +
                       std::to_string(contrato)),
                "1;");
    } else {
      dm.Cancelar();
    }
    fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
  }
}

// A director (a category without employment contract) is admitted with the
// start of a worker without contract, and a contract type without vacation
// gives no acquisition period.
TEST_P(FuncionarioINSGravacaoTeste, DiretorSemVinculoRegistraOInicioSemVinculo) {
  const std::string c = std::to_string(ProximoContrato());
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm, {{"CODIGOTIPOCONTR", "3"}, {"CODIGOSIND", ""}});
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CATEGESOCIAL FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c),
            "722;");
  EXPECT_EQ(Linhas("SELECT T.EVENTO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2300 D ON D.CODIGOEMPRESA = "
                   "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
                   "D.CODIGOFUNCCONTR = " + c),
            "S-2300;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOAQUIS WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c), "0;");
}

// The union and the accounting location are looked up in their registries:
// 0 stands for none and saves, a code their registry does not hold is
// refused on its field.
TEST_P(FuncionarioINSGravacaoTeste, SindicatoELocalContabilZeroSaoNenhum) {
  Contexto().SetarValorExternalVar("gContabiliza", "1");
  struct Caso {
    const char *campo, *codigo, *erro;
  };
  for (const Caso& c : {Caso{"CODIGOSIND", "77", "CODIGOSIND: Valor inválido para Sindicato!"},
                        Caso{"CODIGOLOCALCTB", "77", "CODIGOLOCALCTB: Valor inválido para Local Contábil!"}}) {
    auto& dm = Cadastro();
    DigitarNovoFuncionario(dm, {{c.campo, c.codigo}});
    EXPECT_EQ(Erro(dm, [&] { dm.Gravar(); }), c.erro) << c.campo;
    dm.Cancelar();
  }
  const std::string contrato = std::to_string(ProximoContrato());
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm, {{"CODIGOSIND", "0"}, {"CODIGOLOCALCTB", "0"}});
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOLOCALCTB FROM FUNCLOCALCTB WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + contrato),
            "0;");
}

// A person already registered is admitted again: the person row is updated
// with what the screen shows (the name typed for saving among it), no
// person is added, and the new contract is that person's.
TEST_P(FuncionarioINSGravacaoTeste, PessoaExistenteGanhaNovoContrato) {
  const std::string pessoas = Linhas("SELECT COUNT(*) FROM FUNCPESSOA");
  const int pessoa = PegarValorCampo("FUNCCONTRATO", "CODIGOFUNCPESSOA", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 1")
                         .ComoInteger();
  const std::string c = std::to_string(ProximoContrato());
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm);
  DigitarCampo(dm, "CODIGOFUNCPESSOA", std::to_string(pessoa));
  DigitarCampo(dm, "NOMEFUNCGRAVA", "Nome Corrigido da Silva");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM FUNCPESSOA"), pessoas);
  EXPECT_EQ(Linhas("SELECT NOMEFUNC FROM FUNCPESSOA WHERE CODIGOFUNCPESSOA = " + std::to_string(pessoa)),
            "Nome Corrigido da Silva;");
  EXPECT_EQ(Linhas("SELECT CODIGOFUNCPESSOA FROM FUNCCONTRATO WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c),
            std::to_string(pessoa) + ";");
}

// A worker admitted here, loaded again and saved with another schedule:
// person and contract go through their registries, the schedule gets a
// history row of its own and nothing of an admission is written again.
TEST_P(FuncionarioINSGravacaoTeste, ContratoExistenteRegravado) {
  const std::string c = std::to_string(ProximoContrato());
  {
    auto& novo = Cadastro();
    DigitarNovoFuncionario(novo);
    ASSERT_EQ(Erro(novo, [&] { novo.Gravar(); }), "");
    fw::InstanciasDM(Contexto()).DestruirDMDefinitivo("TnRuvDMFuncionarioINS");
  }
  const std::string fixos = Linhas(
      "SELECT COUNT(*) FROM PERIODOAQUIS UNION ALL SELECT COUNT(*) FROM FUNCPESSOA UNION ALL SELECT COUNT(*) FROM "
      "FUNCCONTRATO UNION ALL SELECT COUNT(*) FROM ESOCIALDADOSS2200 UNION ALL SELECT COUNT(*) FROM FUNCCARGO");
  auto& dm = Cadastro();
  ASSERT_TRUE(dm.CarregarRegistro("CODIGOEMPRESA=1;CODIGOFUNCCONTR=" + c));
  dm.nClientDataSet().Edit();
  DigitarCampo(dm, "CODIGOESCALA", "3");
  DigitarCampo(dm, "NOMEFUNCGRAVA", "Fernanda Alves Lima");
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT CODIGOESCALA FROM FUNCESCALA WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c +
                   " ORDER BY DATAINICIAL"),
            "2;3;");
  EXPECT_EQ(Linhas("SELECT F.NOMEFUNC FROM FUNCPESSOA F JOIN FUNCCONTRATO C ON C.CODIGOFUNCPESSOA = "
                   "F.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = 1 AND C.CODIGOFUNCCONTR = " + c),
            "Fernanda Alves Lima;");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM PERIODOAQUIS UNION ALL SELECT COUNT(*) FROM FUNCPESSOA UNION ALL SELECT "
                   "COUNT(*) FROM FUNCCONTRATO UNION ALL SELECT COUNT(*) FROM ESOCIALDADOSS2200 UNION ALL SELECT "
                   "COUNT(*) FROM FUNCCARGO"),
            fixos);
  // The person's registry records the new name for SEFIP; no second new registration.
  EXPECT_EQ(Linhas("SELECT CODIGOALTERSEFIP FROM ALTERACAOSEFIP WHERE CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + c +
                   " ORDER BY CODIGOALTERSEFIP"),
            "404;999;");
}

// The admission the save records is the worker's S-2200 as the layout asks
// for it: generated from what was saved, signed and validated.
TEST_P(FuncionarioINSGravacaoTeste, AdmissaoGravadaGeraOS2200DoLeiaute) {
  const int contrato = ProximoContrato();
  auto& dm = Cadastro();
  DigitarNovoFuncionario(dm, {{"RACACOR", "1"}, {"BAIRROFUNC", "Centro"}, {"ESTADOCIVIL", "1"}});
  ASSERT_EQ(Erro(dm, [&] { dm.Gravar(); }), "");
  const std::int64_t transacao =
      PegarValorCampo("ESOCIALDADOSS2200", "CODIGOESOCIALTRANSACAO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = :C",
                      {{"C", contrato}})
          .ComoInt64();
  TnControleXMLeSocial controle;
  controle.SetCodigoEmpresa(kEmpresaDemo);
  controle.SetAssinador(std::make_shared<TnAssinadorFormal>());
  controle.SetChaveEvento({{"CODIGOFUNCCONTR", contrato}});
  const std::string xml = controle.GerarXML(transacao, "S-2200", kOperacaoInclusao);
  controle.AssinarXML("S-2200");
  controle.Validar();
  EXPECT_THAT(xml, HasSubstr("<trabalhador><cpfTrab>52998224725</cpfTrab><nmTrab>Fernanda Alves</nmTrab>"));
  EXPECT_THAT(xml, HasSubstr("<matricula>" + std::to_string(contrato) + "</matricula>"));
  EXPECT_THAT(xml, HasSubstr("<dtAdm>2026-03-02</dtAdm>"));
}

TAVIREL_NOS_DOIS_MOTORES(FuncionarioINSGravacaoTeste);

}  // namespace
}  // namespace nRuvDMFuncionarioINSGravacao_U_test
}  // namespace corvane::teste
