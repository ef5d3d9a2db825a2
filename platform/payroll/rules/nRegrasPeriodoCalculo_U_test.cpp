#include "nRegrasPeriodoCalculo_U.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nESocialUtil_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nBancoTeste_U.h"

namespace payroll {
namespace nRegrasPeriodoCalculo_U_test {

using namespace fw;
using namespace bookkeeping;
using namespace fw::teste;

namespace {

const TnData kAbril = TnData::DeAnoMesDia(2025, 4, 1);

// The demo company's periods: 1 (03/2025, paid 04/04/2025), 2 (04/2025, paid
// 07/05/2025), 3 (11/2026), 4 (13th advance), 5 (13th, 12/2026).
class RegrasPeriodoCalculoTeste : public fw::teste::TnTesteBanco {
 protected:
  std::optional<std::string> NovoBanco() override { return fw::teste::BancoDemoTemporario(TipoCon()); }

  void SetUp() override {
    TnTesteBanco::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("DELETE FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = 1");
  }

  // Period `periodo` calculated for one contract.
  void Calcular(int periodo) {
    const TnData dia = TnData::DeAnoMesDia(2025, 1, 1);
    ExecutarSQLDireto(
        "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, "
        "DATALOCAL, DATASALARIO, DATAPGTOFOLHA, EMITEENVEL, SEQCALCULO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, "
        "GERARESOCIAL, SEQFUNCSALARIO) VALUES (1, :P, 1, :D, :D, :D, :D, :D, '1', 1, 1, :H, 1, 0, 1)",
        {{"P", periodo}, {"D", dia}, {"H", TnDataHora::DeComponentes(2025, 1, 1, 8, 0)}});
  }

  void FecharAbril(int indApuracao) {
    ++codigo_;
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
        "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) "
        "VALUES (1, :T, 1, :D, :H, 1, 1, 'S-1299', 3, :S, 2, 1)",
        {{"T", codigo_}, {"D", kAbril}, {"H", TnDataHora::DeComponentes(2025, 5, 10, 8, 0)}, {"S", kStatusProcessado}});
    ExecutarSQLDireto(
        "INSERT INTO ESOCIALDADOSS1299 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, COMPET, INDAPURACAO, TRANSDCTFWEB) "
        "VALUES (1, :T, :C, :I, '1')",
        {{"T", codigo_}, {"C", kAbril}, {"I", indApuracao}});
  }

  std::int64_t codigo_ = 900000;
};

struct CasoPeriodo {
  const char* nome;
  int periodo, tipo, dcto;
  const char* compet;
  const char* pagamento;
  int seq;
  bool pode;
};

void Conferir(TnDMConexao& conexao, std::initializer_list<CasoPeriodo> casos) {
  for (const CasoPeriodo& c : casos)
    EXPECT_EQ(PodeInserirAlterarExcluirCalcular(conexao, 1, c.periodo, c.tipo, c.dcto, *TnData::LerISO(c.compet),
                                                *TnData::LerISO(c.pagamento), c.seq),
              c.pode)
        << c.nome;
}

TEST_P(RegrasPeriodoCalculoTeste, DataDePagamentoDepoisDoUltimoCalculado) {
  Conferir(Conexao(), {{"nothing calculated", 6, 1, 1, "2025-05-01", "2025-05-01", 0, true}});
  Calcular(2);  // paid 07/05/2025
  Conferir(Conexao(), {
                          {"earlier than a calculated period", 6, 1, 1, "2025-05-01", "2025-05-06", 0, false},
                          {"the same day", 6, 1, 1, "2025-05-01", "2025-05-07", 0, true},
                          {"after it", 6, 1, 1, "2025-05-01", "2025-06-05", 0, true},
                          {"retroactive", 6, 1, 1, "2025-02-01", "2025-03-05", -1, true},
                          {"the period itself", 2, 1, 1, "2025-04-01", "2025-05-01", 0, true},
                          {"a complementary payroll", 6, 7, 1, "2025-03-01", "2025-04-20", 0, true},
                          {"a salary-difference draft", 6, 5, 1, "2025-03-01", "2025-04-20", 0, true},
                          {"a labour-claim grouping", 6, 9, 3, "2025-03-01", "2025-04-20", 0, true},
                          {"another grouping", 6, 9, 1, "2025-03-01", "2025-04-20", 0, false},
                          {"no date yet", 6, 1, 1, "2025-05-01", "1899-12-30", 0, true},
                      });
  // The directors' date of the calculated period counts when it is earlier.
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET DATAPGTODIRET = '2025-05-02' WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  Conferir(Conexao(), {{"before the directors' date only", 6, 1, 1, "2025-05-01", "2025-05-03", 0, true},
                       {"before both", 6, 1, 1, "2025-05-01", "2025-05-01", 0, false}});
  // A calculated complementary never holds a period back.
  ExecutarSQLDireto("UPDATE PERIODOCALCULO SET CODIGOTIPOCALC = 7 WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
  Conferir(Conexao(), {{"after a complementary", 6, 1, 1, "2025-05-01", "2025-05-01", 0, true}});
}

TEST_P(RegrasPeriodoCalculoTeste, CompetenciaFechadaNoESocial) {
  FecharAbril(kIndApuracaoMensal);
  Conferir(Conexao(), {
                          {"monthly of a closed competence", 6, 1, 1, "2025-04-01", "2025-05-07", 0, false},
                          {"retroactive too", 6, 1, 1, "2025-04-01", "2025-05-07", -1, false},
                          {"another competence", 6, 1, 1, "2025-05-01", "2025-06-05", 0, true},
                          {"13th: the yearly indicator", 6, 21, 1, "2025-04-01", "2025-05-07", 0, true},
                          {"labour-claim complementary", 6, 7, 3, "2025-04-01", "2025-05-07", 0, true},
                          {"labour-claim grouping", 6, 9, 3, "2025-04-01", "2025-05-07", 0, true},
                          {"plain complementary", 6, 7, 1, "2025-04-01", "2025-05-07", 0, false},
                      });
  FecharAbril(kIndApuracaoAnual);
  Conferir(Conexao(), {{"13th of a closed year", 6, 21, 1, "2025-04-01", "2025-05-07", 0, false}});
}

class ImportarEventoVariavelSalvoTeste : public RegrasPeriodoCalculoTeste {
 protected:
  void SetUp() override {
    RegrasPeriodoCalculoTeste::SetUp();
    if (IsSkipped()) return;
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2");
    ExecutarSQLDireto("DELETE FROM EVENTOVARIAVELSALVO");
    Salvar("2025-05-07", 1, 10, 60, "2.5", "0");
    Salvar("2025-05-07", 2, 10, 1, nullptr, "150.25");
    Salvar("2025-05-07", 1, 11, 60, "1", "0");
    Salvar("2025-05-20", 1, 10, 60, "9", "0");  // another payment date: not this period's
  }
  void Salvar(const char* pagamento, int seq, int contrato, int evento, const char* refer, const char* valor) {
    ExecutarSQLDireto(
        "INSERT INTO EVENTOVARIAVELSALVO (CODIGOEMPRESA, CODIGOTIPOCALC, COMPET, DATAPGTO, SEQ, CODIGOFUNCCONTR, "
        "CODIGOEVENTO, REFEREVENTO, VALOREVENTO, ORIGEMDADO) VALUES (1, 1, :C, :D, :S, :F, :E, "
        "CAST(:R AS NUMERIC(18,2)), CAST(:V AS NUMERIC(18,2)), 2)",
        {{"C", kAbril},
         {"D", *TnData::LerISO(pagamento)},
         {"S", seq},
         {"F", contrato},
         {"E", evento},
         {"R", refer ? TnValor(refer) : TnValor()},
         {"V", TnValor(valor)}});
  }
  std::string Variaveis() {
    return Linhas(
        "SELECT SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, CAST(REFEREVENTO AS VARCHAR(20)), CAST(VALOREVENTO AS "
        "VARCHAR(20)) FROM EVENTOVARIAVEL WHERE CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 ORDER BY 2, 1");
  }
  std::string Salvos() {
    return Linhas("SELECT DATAPGTO, SEQ, CODIGOFUNCCONTR FROM EVENTOVARIAVELSALVO ORDER BY 1, 3, 2");
  }
  void Importar(bool importar, int periodo = 2) {
    ImportarDadosEventoVariavelSalvoparaEventoVariavel(Conexao(), importar, 1, periodo, 1, kAbril,
                                                       TnData::DeAnoMesDia(2025, 5, 7));
  }
};

TEST_P(ImportarEventoVariavelSalvoTeste, ImportarMoveParaOPeriodo) {
  Importar(true);
  EXPECT_EQ(Variaveis(), "1,10,60,2.50,0.00;2,10,1,0.00,150.25;1,11,60,1.00,0.00;");
  EXPECT_EQ(Salvos(), "20/05/2025,1,10;");
}

TEST_P(ImportarEventoVariavelSalvoTeste, DescartarApaga) {
  Importar(false);
  EXPECT_EQ(Variaveis(), "");
  EXPECT_EQ(Salvos(), "20/05/2025,1,10;");
}

// An entry typed in the new period meanwhile is kept, and so is its saved copy.
TEST_P(ImportarEventoVariavelSalvoTeste, LancamentoJaDigitadoFica) {
  ExecutarSQLDireto(
      "INSERT INTO EVENTOVARIAVEL (CODIGOEMPRESA, CODIGOPERCALCULO, SEQ, CODIGOFUNCCONTR, CODIGOEVENTO, REFEREVENTO, "
      "VALOREVENTO) VALUES (1, 2, 1, 11, 70, 3, 0)");
  Importar(true);
  EXPECT_EQ(Variaveis(), "1,10,60,2.50,0.00;2,10,1,0.00,150.25;1,11,70,3.00,0.00;");
  EXPECT_EQ(Salvos(), "07/05/2025,1,11;20/05/2025,1,10;");
}

TEST_P(ImportarEventoVariavelSalvoTeste, PeriodoInexistenteNaoMoveNada) {
  try {
    Importar(true, 77);
    ADD_FAILURE() << "a missing period must be refused";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), MensagemPeriodoSemCadastro(1, 77));
  }
  EXPECT_EQ(Salvos(), "07/05/2025,1,10;07/05/2025,2,10;07/05/2025,1,11;20/05/2025,1,10;");
}

TEST(PeriodoCalcEhComplementarOuAgrupadorDissidio, ComplementarDeReclamatoriaOuAgrupador) {
  struct Caso {
    int tipoCalc, tipoDcto;
    bool esperado;
  } casos[] = {{7, 3, true}, {7, 1, false}, {7, 0, false}, {9, 0, true}, {9, 2, true}, {5, 3, false}, {1, 3, false}};
  for (const Caso& c : casos)
    EXPECT_EQ(PeriodoCalcEhComplementarOuAgrupadorDissidio(c.tipoCalc, c.tipoDcto), c.esperado)
        << c.tipoCalc << "/" << c.tipoDcto;
}

TAVIREL_NOS_DOIS_MOTORES(RegrasPeriodoCalculoTeste);
TAVIREL_NOS_DOIS_MOTORES(ImportarEventoVariavelSalvoTeste);

}  // namespace
}  // namespace nRegrasPeriodoCalculo_U_test
}  // namespace payroll
