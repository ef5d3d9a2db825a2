/*
 * Generates the event of a worker's labour lawsuit from database rows, signs it, validates it and
 * compares pieces of the XML text. The data is either the demo lawsuit or rows that a test seeds;
 * the event is then picked by its key and taken through generation, signing and validation, in
 * that order, on one shared controller. The expected pieces run across neighbouring elements, so
 * they pin the order and adjacency of the elements as well as their values. Tests that loop over
 * cases share the database and the controller between cases, so what one case leaves behind
 * reaches the next.
 */
#include "nEscritorProcTrab_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/testsupport/nTesteModulo_U.h"

namespace corvane {
namespace nEscritorProcTrab_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The CPF in its mask, as the rows are seeded. Gerar passes the same CPF as bare digits in the
// event's key and the XML is expected to carry bare digits, so the two forms have to meet inside
// the writer.
constexpr const char* kCPFAna = "123.456.789-09";
// Twenty digits. No test here seeds a header or contract for this number; the cases below only
// change its rows and add details to them.
constexpr const char* kProcessoDemo = "00012349520245020001";

class EscritorProcTrabTeste : public fw::teste::TnTesteModulo {
 protected:
  void SetUp() override {
    TnTesteModulo::SetUp();
    // A skip raised in the base SetUp only returns from the base, so without this check the lines
    // below would still run.
    if (IsSkipped()) return;
    controle_.SetCodigoEmpresa(1);
    // The signer has to be in place before any AssinarXML call, and every test here signs.
    controle_.SetAssinador(std::make_shared<bookkeeping::teste::TnAssinadorFormal>());
  }
  // The event of a lawsuit's worker, signed and validated against evtProcTrab.xsd.
  std::string Gerar(const std::string& processo, int sequencia = 1) {
    // The key names one worker of one lawsuit; the sequence is 1 unless a caller gives another.
    controle_.SetChaveEvento({{"NRPROCTRAB", TnValor(processo)},
                              {"CPFTRAB", TnValor(std::string("12345678909"))},
                              {"IDESEQTRAB", TnValor(sequencia)}});
    // This copy is taken before signing and validation, so the tests compare the text as
    // generated, without a signature.
    const std::string xml = controle_.GerarXML(0, kEventoProcessoTrabalhista, kOperacaoInclusao);
    // An ASSERT cannot be used in a function that returns a value, so an empty text is recorded as
    // a failure and the steps below still run.
    EXPECT_FALSE(xml.empty());
    controle_.AssinarXML(kEventoProcessoTrabalhista);
    controle_.Validar();
    return xml;
  }
  // A header of Ana's and one contract of kind `tipo`, each with the columns given.
  void SemearProcesso(const std::string& processo, std::map<std::string, TnValor> cabecalho, int tipo,
                      std::map<std::string, TnValor> contrato = {}) {
    // Default header: a judicial process (origin 1) with no indirect responsibility. Its four key
    // columns must agree with those of the contract further down, or the contract would belong to
    // no header.
    std::map<std::string, TnValor> cab = {{"CODIGOEMPRESA", TnValor(1)},   {"NRPROCTRAB", TnValor(processo)},
                                          {"CPFTRAB", TnValor(kCPFAna)},   {"IDESEQTRAB", TnValor(1)},
                                          {"NOMETRAB", TnValor("Ana Souza")}, {"ORIGEMPROCTRAB", TnValor(1)},
                                          {"DTSENT", TnValor(fw::teste::Data("10/03/2025"))}, {"UFVARA", TnValor("SP")},
                                          {"CODMUNIC", TnValor(1)},        {"IDVARA", TnValor("1")},
                                          {"RESPINDIRETA", TnValor("0")}};
    // Assignment by key replaces a default or adds a column. In the CCP case ORIGEMPROCTRAB goes
    // from 1 to 2 and TPCCP is added, while DTSENT and UFVARA keep their defaults in the row.
    for (auto& [k, v] : cabecalho) cab[k] = v;
    Semear("ESOCIALPROCTRAB", cab);
    // Default contract: sequence 1, category 101, from 02/2024 to 02/2025, with its amounts at
    // zero. Key columns changed through `contrato` alone would separate it from the header seeded
    // above.
    std::map<std::string, TnValor> c = {
        {"CODIGOEMPRESA", TnValor(1)},     {"NRPROCTRAB", TnValor(processo)}, {"CPFTRAB", TnValor(kCPFAna)},
        {"IDESEQTRAB", TnValor(1)},        {"SEQUENCIA", TnValor(1)},         {"ESTAB", TnValor(1)},
        {"TPCONTR", TnValor(tipo)},        {"INDCONTR", TnValor("1")},        {"INDCATEG", TnValor("0")},
        {"INDNATATIV", TnValor("0")},      {"INDMOTDESLIG", TnValor("0")},    {"INDUNIC", TnValor("0")},
        {"MATRICULA", TnValor("DEMO0001")}, {"CODCATEG", TnValor(101)},
        {"COMPINI", TnValor(fw::teste::Data("01/02/2024"))}, {"COMPFIM", TnValor(fw::teste::Data("01/02/2025"))},
        {"INDREPERC", TnValor(1)},         {"REPERCPROC", TnValor(1)},        {"VRAPI", TnValor(TnDecimal())},
        {"VR13API", TnValor(TnDecimal())}, {"VRINDEN", TnValor(TnDecimal())}, {"ORIGEMDADO", TnValor(2)},
        {"CODIGOUSUARIO", TnValor(0)},     {"DATAHORALCTO", TnValor(TnDataHora(fw::teste::Data("11/03/2025")))}};
    // An empty TnValor given here also replaces its default, which is how the indirect
    // responsibility case seeds a contract without MATRICULA.
    for (auto& [k, v] : contrato) c[k] = v;
    Semear("PROCTRABINFOCONTRATO", c);
  }

  // Holds the event's key, Id and validation state from one call to the next, so GetIdEvento and
  // Validado speak of the last event handled. GoogleTest builds a new fixture for each test, but
  // the cases of a loop share this object.
  TnControleXMLeSocial controle_;
};

// The demo lawsuit: a judicial process in São Paulo, its vara written with
// the municipality's national code, and Ana's contract 1 with its job title.
TEST_P(EscritorProcTrabTeste, ProcessoJudicialDoDemo) {
  const std::string xml = Gerar(kProcessoDemo);
  // The Id is read from the controller after Gerar because it belongs to the event just generated
  // and is no fixed text.
  EXPECT_THAT(xml, HasSubstr("<evtProcTrab Id=\"" + controle_.GetIdEvento() + "\">"));
  EXPECT_THAT(xml, HasSubstr("<infoProcesso><origem>1</origem><nrProcTrab>00012349520245020001</nrProcTrab>"
                             "<dadosCompl><infoProcJud><dtSent>2025-03-10</dtSent><ufVara>SP</ufVara>"
                             "<codMunic>3550308</codMunic><idVara>1</idVara></infoProcJud></dadosCompl>"
                             "</infoProcesso>"));
  EXPECT_THAT(xml, HasSubstr("<ideTrab><cpfTrab>12345678909</cpfTrab><nmTrab>Ana Souza</nmTrab>"
                             "<dtNascto>1990-05-14</dtNascto><ideSeqTrab>1</ideSeqTrab><infoContr><tpContr>1</tpContr>"
                             "<indContr>S</indContr>"));
  EXPECT_THAT(xml, HasSubstr("<infoCompl><codCBO>212405</codCBO><natAtividade>1</natAtividade><remuneracao>"
                             "<dtRemun>2024-02-01</dtRemun><vrSalFx>3000.00</vrSalFx><undSalFixo>5</undSalFixo>"
                             "</remuneracao><infoVinc><tpRegTrab>1</tpRegTrab><tpRegPrev>1</tpRegPrev>"
                             "<dtAdm>2024-02-01</dtAdm><tmpParc>0</tmpParc><duracao><tpContr>1</tpContr></duracao>"
                             "<observacoes><observacao>Vínculo reconhecido por acordo homologado.</observacao>"
                             "</observacoes></infoVinc></infoCompl>"));
  // The piece ends inside the second idePeriodo, so it also proves that 2024-03 directly follows
  // 2024-02 and that each month closes its own block. Periods are written as year and month,
  // without the day.
  EXPECT_THAT(xml, HasSubstr("<ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><infoVlr>"
                             "<compIni>2024-02</compIni><compFim>2025-02</compFim><indReperc>1</indReperc>"
                             "<idePeriodo><perRef>2024-02</perRef><baseCalculo><vrBcCpMensal>3000.00</vrBcCpMensal>"
                             "<vrBcCp13>0.00</vrBcCp13></baseCalculo><infoFGTS><vrBcFGTSProcTrab>3000.00"
                             "</vrBcFGTSProcTrab></infoFGTS></idePeriodo><idePeriodo><perRef>2024-03</perRef>"));
  // The counterpart of the indirect responsibility case in the next test, where ideResp must
  // appear.
  EXPECT_THAT(xml, Not(HasSubstr("<ideResp>")));
}

// A conciliation before a union's CCP and an indirect responsibility, each
// against the layout.
TEST_P(EscritorProcTrabTeste, ConciliacaoEResponsabilidadeIndireta) {
  // `cabecalho` and `contrato` hold only what differs from the defaults of SemearProcesso;
  // `esperado` is one piece of the resulting XML.
  struct Caso {
    const char* descricao;
    std::string processo;
    std::map<std::string, TnValor> cabecalho;
    int tipo;
    std::map<std::string, TnValor> contrato;
    std::string esperado;
  };
  // The lawsuits have different numbers because nothing is deleted between cases and both stay in
  // the tables. Inscriptions are seeded with the mask and expected without it:
  // "11.222.333/0001-81" becomes 11222333000181. In the second case the stored TPINSC 2 is
  // expected as tpInsc 1, so the table and the layout number the kinds differently.
  const std::vector<Caso> casos = {
      {"CCP do sindicato",
       "123456789012345",
       {{"ORIGEMPROCTRAB", TnValor(2)}, {"TPCCP", TnValor(2)}, {"DTCCP", TnValor(fw::teste::Data("01/03/2025"))},
        {"CNPJCCP", TnValor("11.222.333/0001-81")}},
       1,
       {},
       "<infoProcesso><origem>2</origem><nrProcTrab>123456789012345</nrProcTrab><dadosCompl><infoCCP>"
       "<dtCCP>2025-03-01</dtCCP><tpCCP>2</tpCCP><cnpjCCP>11222333000181</cnpjCCP></infoCCP></dadosCompl>"},
      {"responsabilidade indireta",
       "00000029520245020001",
       {{"RESPINDIRETA", TnValor("1")}, {"TPINSC", TnValor(2)}, {"NRINSC", TnValor("11.222.333/0001-81")},
        {"DTADMRESPDIR", TnValor(fw::teste::Data("01/06/2022"))}},
       8,
       {{"INDCONTR", TnValor("0")}, {"MATRICULA", TnValor()}, {"DTINICIO", TnValor(fw::teste::Data("01/06/2022"))}},
       "<ideResp><tpInsc>1</tpInsc><nrInsc>11222333000181</nrInsc><dtAdmRespDir>2022-06-01</dtAdmRespDir>"
       "</ideResp></ideEmpregador>"},
  };
  for (const Caso& c : casos) {
    // Adds the case's description to any failure below, since all cases fail on the same lines.
    SCOPED_TRACE(c.descricao);
    SemearProcesso(c.processo, c.cabecalho, c.tipo, c.contrato);
    std::string xml;
    // A refusal by the schema arrives as an exception. Catching it here reports its message and
    // lets the remaining cases run; `xml` then stays empty and the comparison fails as well.
    try {
      xml = Gerar(c.processo);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    EXPECT_THAT(xml, HasSubstr(c.esperado));
  }
}

// The contract's details against the layout: a category change and its
// base, an intermittent contract's days (with hours only for a company of
// tax classification 22), a contract unified from two others, and the
// allowance years.
TEST_P(EscritorProcTrabTeste, DetalhesDoContratoContraOLeiaute) {
  // Completes a detail row with the key of the demo contract 1. Unlike the assignment in
  // SemearProcesso, insert leaves existing keys alone, so a column given by the caller wins over
  // the default here.
  const auto chave = [](std::map<std::string, TnValor> colunas) {
    colunas.insert({{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(std::string(kProcessoDemo))},
                    {"CPFTRAB", TnValor(kCPFAna)}, {"IDESEQTRAB", TnValor(1)}, {"SEQUENCIA", TnValor(1)},
                    {"ORIGEMDADO", TnValor(2)}, {"CODIGOUSUARIO", TnValor(0)},
                    {"DATAHORALCTO", TnValor(TnDataHora(fw::teste::Data("11/03/2025")))}});
    return colunas;
  };
  // `semear` is a function so that a case's rows are written when the loop reaches it, not when
  // the table of cases is built. `ausentes` defaults to empty, so a case that forbids nothing
  // leaves it out.
  struct Caso {
    const char* descricao;
    std::function<void()> semear;
    std::vector<std::string> esperados;
    std::vector<std::string> ausentes = {};
  };
  const std::vector<Caso> casos = {
      {"mudança de categoria",
       [&] {
         // Without a WHERE the flag changes on every contract in the table; the reset at the end
         // of the loop is just as wide.
         ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDCATEG = '1'");
         Semear("PROCTRABMUDCATEG", chave({{"SEQMUDCATEG", TnValor(1)}, {"CODCATEG", TnValor(103)},
                                           {"NATATIVIDADE", TnValor(1)},
                                           {"DTMUDCATEGATIV", TnValor(fw::teste::Data("01/03/2024"))}}));
         // Only March 2024 changes, the month of the category change. AGENTENOCIVO '02' is
         // expected as grauExp 2, and the 3100 as vrBcCPrev under the new category 103.
         ExecutarSQLDireto("UPDATE PROCTRABBASESCALCULO SET VRBCPREV = 3100, CODCATEG = 103, AGENTENOCIVO = '02' "
                           "WHERE COMPET = '2024-03-01'");
       },
       {"<mudCategAtiv><codCateg>103</codCateg><natAtividade>1</natAtividade><dtMudCategAtiv>2024-03-01"
        "</dtMudCategAtiv></mudCategAtiv><ideEstab>",
        "<vrBcCp13>0.00</vrBcCp13><infoAgNocivo><grauExp>2</grauExp></infoAgNocivo></baseCalculo>",
        "</infoFGTS><baseMudCateg><codCateg>103</codCateg><vrBcCPrev>3100.00</vrBcCPrev></baseMudCateg>"}},
      {"intermitente, classificação 22",
       [&] {
         ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET CODCATEG = 111");
         ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = 22 WHERE CODIGOEMPRESA = 1");
         // The UPDATE changes only the table; the settings already loaded must be read again for
         // the 22 to count.
         eSocialRuv(Contexto()).Recarregar();
         // Hours are kept in minutes and written as hhmm: 450 = 7 x 60 + 30, which gives 0730.
         Semear("PROCTRABINTERMITENTE", chave({{"COMPET", TnValor(fw::teste::Data("01/02/2024"))},
                                               {"SEQINTERMITENTE", TnValor(1)}, {"DIATRABALHADO", TnValor(5)},
                                               {"HORASTRABALHADAS", TnValor(std::int64_t{450})}}));
         // March has a row with neither day nor hours: dia is still written, as 0, and hrsTrab is
         // left out even under classification 22.
         Semear("PROCTRABINTERMITENTE", chave({{"COMPET", TnValor(fw::teste::Data("01/03/2024"))},
                                               {"SEQINTERMITENTE", TnValor(1)}}));
       },
       {"</infoFGTS><infoInterm><dia>5</dia><hrsTrab>0730</hrsTrab></infoInterm></idePeriodo>",
        "</infoFGTS><infoInterm><dia>0</dia></infoInterm></idePeriodo>"}},
      {"intermitente, outra classificação",
       [&] {
         // The same February row as in the previous case, but CLASSIFTRIB is back at 99 after that
         // case's cleanup, so the 450 minutes must leave no hrsTrab anywhere in the event.
         ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET CODCATEG = 111");
         Semear("PROCTRABINTERMITENTE", chave({{"COMPET", TnValor(fw::teste::Data("01/02/2024"))},
                                               {"SEQINTERMITENTE", TnValor(1)}, {"DIATRABALHADO", TnValor(5)},
                                               {"HORASTRABALHADAS", TnValor(std::int64_t{450})}}));
       },
       {"</infoFGTS><infoInterm><dia>5</dia></infoInterm></idePeriodo>"},
       {"<hrsTrab>"}},
      {"unicidade contratual",
       [&] {
         ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET TPCONTR = 9, INDUNIC = '1'");
         // The two rows show the two ways to name a unified contract: the first has only a
         // registration, the second only a category and a start date. Each unicContr carries just
         // the columns that were filled, in sequence order.
         Semear("PROCTRABUNICCONTR", chave({{"SEQUNICCONTR", TnValor(1)}, {"MATUNIC", TnValor("ANT0001")}}));
         Semear("PROCTRABUNICCONTR", chave({{"SEQUNICCONTR", TnValor(2)}, {"CODCATEGUNIC", TnValor(701)},
                                            {"DTINICIOTSVE", TnValor(fw::teste::Data("01/01/2023"))}}));
       },
       {"<unicContr><matUnic>ANT0001</matUnic></unicContr><unicContr><codCateg>701</codCateg>"
        "<dtInicio>2023-01-01</dtInicio></unicContr><ideEstab>"}},
      {"anos do abono",
       [&] {
         ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDENABONO = '1'");
         // These rows are spelled out because `chave` would add ORIGEMDADO, CODIGOUSUARIO and
         // DATAHORALCTO. The year is stored as the first of January and only its year is written:
         // 01/01/2022 gives 2022.
         for (const char* ano : {"01/01/2022", "01/01/2023"})
           Semear("PROCTRABABONO", {{"CODIGOEMPRESA", TnValor(1)}, {"NRPROCTRAB", TnValor(std::string(kProcessoDemo))},
                                    {"CPFTRAB", TnValor(kCPFAna)}, {"IDESEQTRAB", TnValor(1)},
                                    {"SEQUENCIA", TnValor(1)}, {"ANOBASE", TnValor(fw::teste::Data(ano))}});
       },
       {"<indenAbono>S</indenAbono><abono><anoBase>2022</anoBase></abono><abono><anoBase>2023</anoBase></abono>"
        "<idePeriodo>"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.descricao);
    c.semear();
    std::string xml;
    // Nothing in the loop body leaves it early: exceptions are caught and the checks are not
    // fatal. The cleanup therefore also runs after a failed case and the next one starts from the
    // same rows.
    try {
      xml = Gerar(kProcessoDemo);
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
    for (const std::string& esperado : c.esperados) EXPECT_THAT(xml, HasSubstr(esperado));
    for (const std::string& ausente : c.ausentes) EXPECT_THAT(xml, Not(HasSubstr(ausente)));
    // Takes back what the cases did. A new case that fills another detail table or changes another
    // column must add it to these statements, or the cases after it will see its data.
    Esvaziar({"PROCTRABMUDCATEG", "PROCTRABINTERMITENTE", "PROCTRABUNICCONTR", "PROCTRABABONO"});
    ExecutarSQLDireto("UPDATE PROCTRABINFOCONTRATO SET INDCATEG = '0', CODCATEG = 101, TPCONTR = 1, INDUNIC = '0', "
                      "INDENABONO = '0'");
    // Resets all months, though the category case changed only one of them.
    ExecutarSQLDireto("UPDATE PROCTRABBASESCALCULO SET VRBCPREV = NULL, CODCATEG = 101, AGENTENOCIVO = '00'");
    ExecutarSQLDireto("UPDATE ESOCIALCFG SET CLASSIFTRIB = 99 WHERE CODIGOEMPRESA = 1");
    // Loaded again after the UPDATE; otherwise classification 22 would last into the next case and
    // bring hrsTrab back.
    eSocialRuv(Contexto()).Recarregar();
  }
}

// A number of 19 digits brought in by an import (no screen check ran) is
// refused by the layout with the schema's message.
TEST_P(EscritorProcTrabTeste, NumeroQueOLeiauteRecusa) {
  SemearProcesso("0001234952024502000", {}, 1);
  // The key is set by hand, here with the masked CPF and no IDESEQTRAB. Gerar is not used because
  // it also validates, and a refusal could then not be told from an error in an earlier step.
  controle_.SetChaveEvento({{"NRPROCTRAB", TnValor(std::string("0001234952024502000"))},
                            {"CPFTRAB", TnValor(std::string(kCPFAna))}});
  // Generation must succeed with the short number, since the refusal is expected from Validar.
  // Without a text there would be nothing to sign, so the test stops here.
  ASSERT_FALSE(controle_.GerarXML(0, kEventoProcessoTrabalhista, kOperacaoInclusao).empty());
  controle_.AssinarXML(kEventoProcessoTrabalhista);
  try {
    controle_.Validar();
    // Reached only if Validar accepts the event. An exception of another type is not caught below
    // and fails the test too.
    ADD_FAILURE() << "validou";
  } catch (const EnValidacaoXML& e) {
    EXPECT_THAT(e.what(), HasSubstr("nrProcTrab"));
  }
  // A refused event must not leave the controller marked as validated.
  EXPECT_FALSE(controle_.Validado());
}

// TEST_P only declares the tests; they run once the suite is instantiated with its parameters,
// which this line does.
TAVIREL_NOS_DOIS_MOTORES(EscritorProcTrabTeste);

}  // namespace
}  // namespace nEscritorProcTrab_U_test
}  // namespace corvane
