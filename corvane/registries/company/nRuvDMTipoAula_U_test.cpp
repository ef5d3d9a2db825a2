#include "nRuvDMTipoAula_U.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nRuvDMTipoAula_U_test {

using namespace fw;
using namespace fw::teste;
namespace {

class RuvDMTipoAulaTeste : public TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    if (IsSkipped()) return;
    Esvaziar({"EVAFASTPROF", "HORAAULA", "TIPOAULA", "HORARIOPROF", "EVENTOEMP"});
    Contexto().SetarValorExternalVar("gCodigoEmpresa", "1");
    Contexto().SetarValorExternalVar("gCodigoEmpresaAtiva", "1");
    TipoAula(1, "Fundamental", 10);
    TipoAula(2, "Médio", 11);
  }
  void TipoAula(int codigo, const char* descricao, int evento) {
    Semear("TIPOAULA", {{"CODIGOTIPOAULA", codigo}, {"DESCRTIPOAULA", descricao}, {"CODIGOEVENTO", evento}});
  }
  // "" when saved, else the refusal.
  static std::string Gravar(TnDMClientDataSet& dm) {
    return Erro(dm, [&] {
      dm.nClientDataSet().Post();
      dm.Gravar();
    });
  }
};

// Every field is valid: the routine itself takes no new rows, and nothing is written.
TEST_P(RuvDMTipoAulaTeste, NovasLinhasSaoRecusadasComAMigracao) {
  struct Caso {
    const char* classe;
    const char* tabela;
    std::function<void(TnClientDataSet&)> preencher;
  };
  const Caso casos[] = {
      {"TnRuvDMTipoAula", "TIPOAULA",
       [](TnClientDataSet& ds) {
         ds.FieldByName("DESCRTIPOAULA").DefinirValor(std::string("Superior"));
         ds.FieldByName("CODIGOEVENTO").DefinirValor(12);
       }},
      {"TnRuvDMHoraAula", "HORAAULA",
       [](TnClientDataSet& ds) {
         ds.FieldByName("CODIGOTIPOAULA").DefinirValor(1);
         ds.FieldByName("DATAINICIAL").DefinirValor(Data("01/02/2025"));
         ds.FieldByName("VALORHORA").DefinirValor(Dec("35.50"));
       }},
      {"TnRuvDMHorarioProf", "HORARIOPROF",
       [](TnClientDataSet& ds) {
         ds.FieldByName("HORAENTRADA").DefinirValor(std::int64_t{420});
         ds.FieldByName("HORASAIDA").DefinirValor(std::int64_t{720});
       }},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.classe);
    const std::string antes = Linhas(std::string("SELECT COUNT(*) FROM ") + c.tabela);
    auto& dm = Abrir(c.classe);
    dm.nClientDataSet().Append();
    c.preencher(dm.nClientDataSet());
    EXPECT_EQ(Gravar(dm), kMsgInclusaoRotinaAntiga);
    EXPECT_EQ(Linhas(std::string("SELECT COUNT(*) FROM ") + c.tabela), antes);
  }
}

TEST_P(RuvDMTipoAulaTeste, MensagemDeMigracaoTemTresLinhas) {
  EXPECT_EQ(std::string(kMsgInclusaoRotinaAntiga),
            "Não será permitido a inclusão de dados.\r"
            "Está rotina será desabilitada! Favor efetuar a migração dos dados para a rotina NOVA\r"
            "Menu: Utilitários / Converter Contrato para Professor Novo");
}

TEST_P(RuvDMTipoAulaTeste, LinhasGravadasSeguemEditaveisEExcluiveis) {
  Semear("HORAAULA", {{"CODIGOTIPOAULA", 1}, {"GRAUINSTR", 1}, {"DATAINICIAL", Data("01/01/2024")},
                      {"VALORHORA", Dec("30.00")}});
  Semear("HORARIOPROF", {{"CODIGOHORPROF", 1}, {"HORAENTRADA", std::int64_t{420}}, {"HORASAIDA", std::int64_t{720}}});
  auto& horas = Abrir("TnRuvDMHoraAula");
  horas.nClientDataSet().Edit();
  horas.nClientDataSet().FieldByName("VALORHORA").DefinirValor(Dec("32.75"));
  EXPECT_EQ(Gravar(horas), "");
  EXPECT_EQ(Linhas("SELECT VALORHORA FROM HORAAULA"), "32.75;");

  auto& horarios = Abrir("TnRuvDMHorarioProf");
  horarios.nClientDataSet().Delete();
  EXPECT_EQ(Erro([&] { horarios.Gravar(); }), "");
  EXPECT_EQ(Linhas("SELECT COUNT(*) FROM HORARIOPROF"), "0;");
}

TEST_P(RuvDMTipoAulaTeste, NovoValorDeHoraAulaComecaNoGrau1) {
  auto& dm = Abrir("TnRuvDMHoraAula");
  dm.nClientDataSet().Append();
  EXPECT_EQ(dm.nClientDataSet().FieldByName("GRAUINSTR").ComoInteger(), 1);
  dm.Cancelar();
}

// A pay item pays one class type; saving a class type again with its own
// pay item is not a clash with itself.
TEST_P(RuvDMTipoAulaTeste, EventoPagaUmSoTipoDeAula) {
  auto& dm = Abrir("TnRuvDMTipoAula");
  auto& ds = dm.nClientDataSet();
  ASSERT_TRUE(ds.Locate("CODIGOTIPOAULA", {TnValor(1)}));
  ds.Edit();
  ds.FieldByName("DESCRTIPOAULA").DefinirValor(std::string("Ensino Fundamental"));
  EXPECT_EQ(Gravar(dm), "");
  ds.Edit();
  EXPECT_EQ(Gravar(dm), "");  // unchanged
  ds.Edit();
  ds.FieldByName("CODIGOEVENTO").DefinirValor(11);  // class type 2's
  EXPECT_EQ(Gravar(dm), "CODIGOEVENTO: Evento '11' já está cadastrado!");
  EXPECT_EQ(Linhas("SELECT CODIGOTIPOAULA, DESCRTIPOAULA, CODIGOEVENTO FROM TIPOAULA ORDER BY 1"),
            "1,Ensino Fundamental,10;2,Médio,11;");
}

TEST_P(RuvDMTipoAulaTeste, TextoDoEventoJaCadastrado) {
  EXPECT_EQ(TextoEventoJaCadastrado("12", "Adicional Noturno 20%"),
            "Evento '12 - Adicional Noturno 20%' já está cadastrado!");
  EXPECT_EQ(TextoEventoJaCadastrado("12", ""), "Evento '12' já está cadastrado!");
}

TEST_P(RuvDMTipoAulaTeste, TiposDeAfastamentoDoProfessor) {
  struct Caso {
    int tipo;
    const char* erro;
  };
  const Caso casos[] = {{3, ""},  {4, ""},  {6, ""},  {8, ""},  {11, ""}, {14, ""}, {99, ""},
                        {0, "TIPOAFAST: Tipo de Afastamento Inválido!"},
                        {7, "TIPOAFAST: Tipo de Afastamento Inválido!"},
                        {12, "TIPOAFAST: Tipo de Afastamento Inválido!"},
                        {100, "TIPOAFAST: Tipo de Afastamento Inválido!"}};
  auto& tipos = Abrir("TnRuvDMTipoAula");
  ASSERT_TRUE(tipos.nClientDataSet().Locate("CODIGOTIPOAULA", {TnValor(1)}));
  auto& eventos = tipos.CriarDetalhe("TnRuvDMEvAfastProf");
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.tipo);
    EXPECT_EQ(TipoAfastamentoProfessorValido(c.tipo), *c.erro == '\0');
    auto& ds = eventos.nClientDataSet();
    ds.Append();
    ds.FieldByName("TIPOAFAST").DefinirValor(c.tipo);
    ds.FieldByName("CODIGOEVENTO").DefinirValor(40);
    EXPECT_EQ(ds.FieldByName("CODIGOTIPOAULA").ComoInteger(), 1);  // from the master
    EXPECT_EQ(Gravar(eventos), c.erro);
  }
  EXPECT_EQ(Linhas("SELECT TIPOAFAST FROM EVAFASTPROF ORDER BY 1"), "3;4;6;8;11;14;99;");
}

// The pay-item lookups of class types and leave items offer the company's
// items that are in use; a company without its own list offers them all.
TEST_P(RuvDMTipoAulaTeste, EventosDaEmpresaNoLookup) {
  auto& tipos = Abrir("TnRuvDMTipoAula");
  auto& eventos = tipos.CriarDetalhe("TnRuvDMEvAfastProf");
  const TnField& evento = tipos.nClientDataSet().FieldByName("CODIGOEVENTO");
  const TnField& descricao = tipos.nClientDataSet().FieldByName("DESCRTIPOAULA");
  std::string filtro;
  tipos.DepoisCriarFiltro(evento, filtro);
  EXPECT_EQ(filtro, "");
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 10}, {"DATAINICIAL", Data("01/01/2024")}, {"STATUS", 1}});
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 11}, {"DATAINICIAL", Data("01/01/2024")}, {"STATUS", 2}});
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 2}, {"CODIGOEVENTO", 12}, {"DATAINICIAL", Data("01/01/2024")}, {"STATUS", 2}});
  Semear("EVENTOEMP", {{"CODIGOEMPRESA", 1}, {"CODIGOEVENTO", 11}, {"DATAINICIAL", Data("01/01/2024")}, {"STATUS", 2},
                       {"IDETABRUBREXTERIOR", "E"}});
  filtro.clear();
  tipos.DepoisCriarFiltro(evento, filtro);
  // Every pay item but the company's inactive ones (another company's do not
  // count), the abroad twin counted once.
  EXPECT_EQ(filtro, "CODIGOEVENTO NOT IN (11)");
  filtro = "TIPOEVENTO = 1";
  eventos.DepoisCriarFiltro(eventos.nClientDataSet().FieldByName("CODIGOEVENTO"), filtro);
  EXPECT_EQ(filtro, "(TIPOEVENTO = 1) and CODIGOEVENTO NOT IN (11)");
  filtro.clear();
  tipos.DepoisCriarFiltro(descricao, filtro);  // another field's lookup is left alone
  EXPECT_EQ(filtro, "");
}

// The lookup twins name the pay item and the class type beside the codes.
TEST_P(RuvDMTipoAulaTeste, ConsultasMostramAsDescricoes) {
  Semear("EVAFASTPROF", {{"CODIGOTIPOAULA", 1}, {"TIPOAFAST", 99}, {"CODIGOEVENTO", 1}});
  Semear("HORAAULA", {{"CODIGOTIPOAULA", 2}, {"GRAUINSTR", 1}, {"DATAINICIAL", Data("01/01/2024")},
                      {"VALORHORA", Dec("30.00")}});
  const std::string descrEvento1 = Linhas("SELECT DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO = 1");
  ASSERT_NE(descrEvento1, "");
  auto& afast = Abrir("TnRuvDCEvAfastProf");
  EXPECT_EQ(afast.PegarTipoObjeto(), 2);
  EXPECT_EQ(afast.nClientDataSet().FieldByName("DESCREVENTO").ComoString() + ";", descrEvento1);
  auto& horas = Abrir("TnRuvDCHoraAula");
  EXPECT_EQ(horas.nClientDataSet().FieldByName("DESCRTIPOAULA").ComoString(), "Médio");
  auto& tipos = Abrir("TnRuvDCTipoAula");
  EXPECT_EQ(tipos.nClientDataSet().RecordCount(), 2);
  EXPECT_EQ(tipos.nClientDataSet().FieldByName("DESCREVENTO").ComoString() + ";",
            Linhas("SELECT DESCREVENTO FROM EVENTO WHERE CODIGOEVENTO = 10"));
}

TAVIREL_NOS_DOIS_MOTORES(RuvDMTipoAulaTeste);

}  // namespace
}  // namespace nRuvDMTipoAula_U_test
}  // namespace corvane
