/*
 * Checks the two eSocial events of a worker without employment bond, the S-2306 for an alteration
 * and the S-2399 for the end, on the demo's director. The tests change his category, title or
 * termination by SQL, then compare the XML from Gerar or the message from Erro. The category
 * steers much of the result: 722 ends without pay, 721 with it, and 401 adds its own groups. One
 * test records alterations through the real eSocial layer, and another carries an S-2399 on
 * through the lot, the processing return and the stored totalisers.
 */
#include "platform/bookkeeping/nEscritoresTSV_U.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "nEscritoresTrabalhadorTeste_U.h"
#include "platform/bookkeeping/nCamadaESocialReal_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nControleEventoRetorno_U.h"
#include "platform/bookkeeping/nESocialTransacao_U.h"
#include "platform/bookkeeping/nLoteEventosESocial_U.h"
#include "platform/bookkeeping/nRetornosLoteESocial_U.h"
#include "platform/bookkeeping/testsupport/nAssinadorFormalTeste_U.h"
#include "platform/bookkeeping/testsupport/nRetornoTransacaoTeste_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/testsupport/nLinhaMinimaTeste_U.h"

namespace corvane {
namespace nEscritoresTSV_U_test {

using namespace fw;
using namespace bookkeeping;
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Eduardo, the demo's director without employment bond (contract 50,
// category 722, since 01/04/2025 on 3.000,00 a month as Gerente
// Administrativo at the head office). Each case changes the demo (rolled
// back after) and every event must validate against the official layout.
class EscritoresTSVTeste : public teste::TnTesteEscritoresTrabalhador {
 protected:
  // The date is given as dd/mm/yyyy and must be valid, since the result of LerBR is dereferenced
  // without a check.
  static std::vector<TnCampoOperacao> Alteracao(int contrato, const char* data) {
    return {{"CODIGOFUNCCONTR", TnValor(contrato)}, {"DATAINICIAL", TnValor(*TnData::LerBR(data))}};
  }
  // COMPLEMENTAR 1 is the number RescindirDiretor gives the termination, so the two have to stay
  // in step.
  static std::vector<TnCampoOperacao> Termino(int contrato = 50) {
    return {{"CODIGOFUNCCONTR", TnValor(contrato)}, {"COMPLEMENTAR", TnValor(1)}};
  }
  // The director's end on 31/05/2025 by cause 2, whose reason for a worker
  // without bond is 02 (end of the mandate), with a saldo de salário of
  // 1.000,00 and item 70 of 75,00.
  void RescindirDiretor() {
    // The reason belongs to the cause, not to the termination, so tests that need another reason
    // update CAUSADEMISSAO after this call.
    Executar({"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIGTSV = '02' WHERE CODIGOCAUSA = 2"});
    fw::teste::InserirLinhaMinima(Conexao(), "RESCISAO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 50}, {"COMPLEMENTAR", 1},
                                   {"CODIGOCAUSA", 2}, {"DATARESC", TnValor(TnData::DeAnoMesDia(2025, 5, 31))}});
    // Amounts are kept as text and turned into TnDecimal, so they do not pass through a binary
    // floating-point value on the way to the database.
    for (const auto& [evento, valor] : {std::pair{1, "1000.00"}, std::pair{70, "75.00"}})
      fw::teste::InserirLinhaMinima(Conexao(), "RESCISAOEVENTO",
                                    {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 50}, {"COMPLEMENTAR", 1},
                                     {"CODIGOEVENTO", evento}, {"REFEREVENTO", TnDecimal(0)},
                                     {"VALOREVENTO", TnDecimal::DeTexto(valor)}});
  }
};

// The director's alteration at a date: who he is, and what stands then, the
// title with its CBO, the salary and the workplace (from 22/01/2024).
TEST_P(EscritoresTSVTeste, S2306DoDiretorDaDemonstracao) {
  // The date asked for becomes dtAlteracao, and title, salary and workplace are those in force on
  // it. It lies a month after the contract began on 01/04/2025, so the director already has all
  // three.
  const std::string xml = Gerar(kEventoAlteracaoSemVinculo, Alteracao(50, "01/05/2025"));
  EXPECT_THAT(xml, HasSubstr("<ideTrabSemVinculo><cpfTrab>16180339805</cpfTrab><matricula>DEMO0050</matricula>"
                             "</ideTrabSemVinculo><infoTSVAlteracao><dtAlteracao>2025-05-01</dtAlteracao>"
                             "<infoComplementares><cargoFuncao><nmCargo>Gerente Administrativo</nmCargo>"
                             "<CBOCargo>142105</CBOCargo></cargoFuncao><remuneracao><vrSalFx>3000.00</vrSalFx>"
                             "<undSalFixo>5</undSalFixo></remuneracao><localTrabGeral><tpInsc>1</tpInsc>"
                             "<nrInsc>12345678000195</nrInsc></localTrabGeral></infoComplementares>"
                             "</infoTSVAlteracao>"));
  // For category 722 the nature of activity must be absent altogether; the next test shows it
  // present for 401.
  EXPECT_THAT(xml, Not(HasSubstr("natAtividade")));
}

// By category: the union leader (401) names his nature of activity and his
// social security regime; the function of trust goes with its own CBO.
TEST_P(EscritoresTSVTeste, S2306ConformeACategoria) {
  // The category brings in the nature of activity and the union leader's group, and CODIGOFUNCAO
  // the function beside the title. In the demo both carry CBO 142105, so the two CBO tags are told
  // apart by name and not by value.
  Executar({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 401 WHERE CODIGOFUNCCONTR = 50",
            "UPDATE FUNCCARGO SET CODIGOFUNCAO = 1 WHERE CODIGOFUNCCONTR = 50"});
  const std::string xml = Gerar(kEventoAlteracaoSemVinculo, Alteracao(50, "01/05/2025"));
  EXPECT_THAT(xml, HasSubstr("<dtAlteracao>2025-05-01</dtAlteracao><natAtividade>1</natAtividade>"));
  EXPECT_THAT(xml, HasSubstr("<CBOCargo>142105</CBOCargo><nmFuncao>Coordenação de Equipe</nmFuncao>"
                             "<CBOFuncao>142105</CBOFuncao></cargoFuncao>"));
  // The neighbouring tags are part of the match because they pin the place of the group, between
  // the pay and the workplace.
  EXPECT_THAT(xml, HasSubstr("</remuneracao><infoDirigenteSindical><tpRegPrev>1</tpRegPrev></infoDirigenteSindical>"
                             "<localTrabGeral>"));
}

TEST_P(EscritoresTSVTeste, S2306RecusasNomeiamOCampo) {
  struct Caso {
    const char* nome;
    std::vector<const char*> sql;
    std::vector<TnCampoOperacao> chave;
    std::string erro;
  };
  // The first and last cases need no SQL, as the key alone is at fault: contract 1 belongs to an
  // employee, and the last key has no date. The middle two remove what should be in force on the
  // date, and the message repeats that date as dd/mm/yyyy.
  const std::vector<Caso> casos{
      {"an employee's contract", {}, Alteracao(1, "01/05/2025"),
       "Empresa 1, evento S-2306: o contrato 1 é de empregado; a alteração contratual dele é o evento S-2206."},
      {"no title in force", {"DELETE FROM FUNCCARGO WHERE CODIGOFUNCCONTR = 50"}, Alteracao(50, "01/05/2025"),
       "Empresa 1, evento S-2306: campo FUNCCARGO.CODIGOCARGO (cargo do trabalhador) sem cargo em vigor em "
       "01/05/2025."},
      {"no salary for a director", {"DELETE FROM FUNCSALARIO WHERE CODIGOFUNCCONTR = 50"}, Alteracao(50, "01/05/2025"),
       "Empresa 1, evento S-2306: campo FUNCSALARIO.VALORSAL (remuneração do trabalhador) sem salário em vigor em "
       "01/05/2025."},
      {"no date", {}, {{"CODIGOFUNCCONTR", TnValor(50)}},
       "Empresa 1, evento S-2306: campo ESOCIALDADOSS2306.DATAINICIAL (data da alteração) não informado na chave do "
       "evento."},
  };
  for (const Caso& c : casos) {
    // Undone after each case, so the title deleted in one is there again when the next one looks
    // for the salary.
    Conexao().StartTransaction();
    Executar(c.sql);
    EXPECT_EQ(Erro(kEventoAlteracaoSemVinculo, c.chave), c.erro) << c.nome;
    Conexao().RollBack();
  }
}

// An alteration of a contract whose type has no employment bond (the
// director's, contract type 3) is recorded as its S-2306 with the same key;
// an employee's stays the S-2206.
TEST_P(EscritoresTSVTeste, AlteracaoSemVinculoRegistraOS2306) {
  InstalarCamadaESocialReal(Contexto());
  // Both operations are handed over as S-2206 and differ only in the contract. The layer has to
  // choose the event from the contract, turning the one for 50 into an S-2306 and leaving the one
  // for 1 as it is.
  for (int contrato : {50, 1}) {
    TnOperacaoESocial op;
    op.codigoEmpresa = 1;
    op.tabela = "FUNCLOCAL";
    op.evento = "S-2206";
    op.tipoOperacao = kOperacaoInclusao;
    op.descricao = "Gravação do registro";
    op.chave = {{"CODIGOFUNCCONTR", TnValor(contrato)}, {"DATAINICIAL", TnValor(TnData::DeAnoMesDia(2025, 5, 1))}};
    op.campos = {{"CODIGOEMPRESA", TnValor(1)}, {"CODIGOFUNCCONTR", TnValor(contrato)}};
    Conexao().StartTransaction();
    CamadaESocial(Contexto()).GravarOperacao(Conexao(), op);
    Conexao().Commit();
  }
  EXPECT_EQ(Linhas("SELECT T.EVENTO, D.DATAINICIAL FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2306 D ON "
                   "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
                   "D.CODIGOFUNCCONTR = 50"),
            "S-2306,01/05/2025;");
  // Asking for both contracts and expecting a single row also proves that contract 50 left no
  // S-2206 beside its S-2306; a second row would give "S-2206;S-2206;".
  EXPECT_EQ(Linhas("SELECT T.EVENTO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2206 D ON D.CODIGOEMPRESA = "
                   "T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO WHERE "
                   "D.CODIGOFUNCCONTR IN (1, 50)"),
            "S-2206;");
}

// The director without FGTS (722) ends without the termination's pay; the
// director with FGTS (721) carries it, one dmDev per termination with its
// workplace straight under it, and the alimony indicator.
TEST_P(EscritoresTSVTeste, S2399DoDiretorComESemFGTS) {
  RescindirDiretor();
  std::string xml = Gerar(kEventoTerminoSemVinculo, Termino());
  // The match runs from the reason straight to the closing tag, which proves that neither the
  // alimony indicator nor the pay is there for category 722.
  EXPECT_THAT(xml, HasSubstr("<ideTrabSemVinculo><cpfTrab>16180339805</cpfTrab><matricula>DEMO0050</matricula>"
                             "</ideTrabSemVinculo><infoTSVTermino><dtTerm>2025-05-31</dtTerm>"
                             "<mtvDesligTSV>02</mtvDesligTSV></infoTSVTermino>"));
  Executar({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOFUNCCONTR = 50"});
  xml = Gerar(kEventoTerminoSemVinculo, Termino());
  // Only the category has changed, from 722 to 721, and the same termination now brings both items
  // of RescindirDiretor, in order of their codes. The alimony indicator is 0 as no alimony has
  // been set yet.
  EXPECT_THAT(xml, HasSubstr(
                       "<dtTerm>2025-05-31</dtTerm><mtvDesligTSV>02</mtvDesligTSV><pensAlim>0</pensAlim><verbasResc>"
                       "<dmDev><ideDmDev>RS1-DEMO0050</ideDmDev><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195"
                       "</nrInsc><codLotacao>1</codLotacao><detVerbas><codRubr>1</codRubr><ideTabRubr>N</ideTabRubr>"
                       "<vrRubr>1000.00</vrRubr><indApurIR>0</indApurIR></detVerbas><detVerbas><codRubr>70</codRubr>"
                       "<ideTabRubr>N</ideTabRubr><vrRubr>75.00</vrRubr><indApurIR>0</indApurIR></detVerbas>"
                       "</ideEstabLot></dmDev></verbasResc></infoTSVTermino>"));
  // Paid after the end: the quarantine until its last day.
  Executar({"UPDATE RESCISAO SET REMUNAPOSDESLIG = 1, DTFIMREMUN = '2025-08-31', PERCPENSAOJUD = 20 WHERE "
            "CODIGOFUNCCONTR = 50"});
  xml = Gerar(kEventoTerminoSemVinculo, Termino());
  // A percentage alone moves the indicator from 0 to 1, and the 20 is written with two decimals.
  EXPECT_THAT(xml, HasSubstr("<pensAlim>1</pensAlim><percAliment>20.00</percAliment><verbasResc>"));
  EXPECT_THAT(xml, HasSubstr("</verbasResc><remunAposTerm><indRemun>1</indRemun><dtFimRemun>2025-08-31</dtFimRemun>"
                             "</remunAposTerm></infoTSVTermino>"));
  // The alimony withheld from the FGTS in value: the marked beneficiary's
  // calculated alimony of the termination, as the S-2299 and the GRRF sum it;
  // an unmarked beneficiary's is left out.
  for (const auto& [beneficiario, marcado, valor] :
       {std::tuple{1, "1", "150.00"}, std::tuple{2, "0", "40.00"}}) {
    // Two beneficiaries that differ in the mark IMPRIMIRCAMPO27RESC, so the sum shows whether it
    // is obeyed.
    fw::teste::InserirLinhaMinima(Conexao(), "PENSAOJUD",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 50}, {"CODIGOBENEF", beneficiario},
                                   {"IMPRIMIRCAMPO27RESC", marcado}});
    fw::teste::InserirLinhaMinima(Conexao(), "CALCULOPENSAO",
                                  {{"CODIGOEMPRESA", 1}, {"CODIGOFUNCCONTR", 50}, {"CODIGOBENEF", beneficiario},
                                   {"SEQ", 1}, {"COMPLEMENTAR", 1},
                                   {"VALORPENSAO", TnValor(*TnDecimal::LerMaquina(valor))},
                                   {"DATAPGTO", TnValor(TnData::DeAnoMesDia(2025, 6, 5))}});
  }
  xml = Gerar(kEventoTerminoSemVinculo, Termino());
  // With a percentage and a value together the indicator becomes 3. The value is 150.00; had the
  // unmarked 40.00 been added, it would be 190.00.
  EXPECT_THAT(xml, HasSubstr("<pensAlim>3</pensAlim><percAliment>20.00</percAliment><vrAlim>150.00</vrAlim><verbasResc>"));
}

// The director with FGTS (721): his S-2399 recorded for the XML step goes in
// a lot of its own; the loopback processing return carries the totalisers
// built from the event's own figures (S-5001: the INSS of 75,00 on the
// 1.000,00 of the end's month; S-5003: its FGTS of 80,00 with the end's date
// and reason): the transaction ends processed (8) with its receipt and both
// returns are stored under it, as the S-2299's are.
TEST_P(EscritoresTSVTeste, S2399LoteERetornoComTotalizadores) {
  RescindirDiretor();
  Executar({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOFUNCCONTR = 50"});
  constexpr std::int64_t kTransacao = 9102;
  // Written by hand as not yet sent, with status 0, so that the 8 read at the end can only come
  // from processing the return.
  Conexao().Executar(
      "INSERT INTO ESOCIALTRANSACAO (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, ESCRITURACAO, DATA, DATAHORALCTO, "
      "CODIGOUSUARIO, OPERACAO, EVENTO, TIPOENVIO, STATUS, TIPOAMBIENTE, ORIGEMDADO) VALUES (1, :T, 1, :D, :H, 0, 1, "
      "'S-2399', 1, 0, 2, 1)",
      {{"T", TnValor(kTransacao)},
       {"D", TnData::DeAnoMesDia(2025, 6, 5)},
       {"H", TnDataHora::DeComponentes(2025, 6, 5, 9, 0, 0)}});
  // Holds the key of the S-2399, contract and termination number, under the same transaction code.
  Conexao().Executar("INSERT INTO ESOCIALDADOSS2399 (CODIGOEMPRESA, CODIGOESOCIALTRANSACAO, CODIGOFUNCCONTR, "
                     "COMPLEMENTAR) VALUES (1, :T, 50, 1)",
                     {{"T", TnValor(kTransacao)}});
  // Must succeed before the test goes on: Gerar leaves the event in controle_, from which the id
  // and the signed XML are taken below.
  ASSERT_THAT(Gerar(kEventoTerminoSemVinculo, Termino(), kTransacao), HasSubstr("<ideDmDev>RS1-DEMO0050</ideDmDev>"));
  const std::string id = controle_.GetIdEvento();
  // The return quotes its event by this id, so the transaction is given it before the return is
  // processed.
  Conexao().Executar("UPDATE ESOCIALTRANSACAO SET IDEVENTO = :I WHERE CODIGOEMPRESA = 1 AND "
                     "CODIGOESOCIALTRANSACAO = :T",
                     {{"I", id}, {"T", TnValor(kTransacao)}});
  // The lot is made from the signed XML alone; the kind of event and the ids checked next are
  // worked out from it.
  const TnLoteEventosESocial lote = MontarLoteEventos(
      TnContextoHost::Atual(),
      {.codigoEmpresa = 1, .transmissor = {1, "12345678000195"}, .eventos = {controle_.XMLAssinado()}});
  EXPECT_EQ(lote.evento, kEventoTerminoSemVinculo);
  EXPECT_EQ(lote.ids, std::vector<std::string>{id});
  const char* const recibo = "1.1.0000000000000000092";
  // The amounts in these fragments are fixed text, not read from the database. They rest on the
  // 1000.00 of item 1 in RescindirDiretor, which gives 75.00 of INSS and 80.00 of FGTS, or 8%. If
  // that item changes, these fragments and the rows expected below must change with it.
  const std::string retorno = teste::RetornoComTotalizadoresRescisao(
      {.idEvento = id, .recibo = recibo, .perApur = "2025-05", .cpf = "16180339805", .dia = "2025-06-05",
       .corpo5001 = "<infoCpCalc><tpCR>108201</tpCR><vrCpSeg>75.00</vrCpSeg><vrDescSeg>75.00</vrDescSeg></infoCpCalc>"
                  "<infoCp><classTrib>99</classTrib><ideEstabLot><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc>"
                  "<codLotacao>1</codLotacao><infoCategIncid><matricula>DEMO0050</matricula><codCateg>721</codCateg>"
                  "<infoBaseCS><ind13>0</ind13><tpValor>11</tpValor><valor>1000.00</valor></infoBaseCS>"
                  "</infoCategIncid></ideEstabLot></infoCp>",
       .corpo5003 = "<infoFGTS><ideEstab><tpInsc>1</tpInsc><nrInsc>12345678000195</nrInsc><ideLotacao>"
                  "<codLotacao>1</codLotacao><tpLotacao>01</tpLotacao><infoTrabFGTS><matricula>DEMO0050</matricula>"
                  "<codCateg>721</codCateg><dtTerm>2025-05-31</dtTerm><mtvDesligTSV>02</mtvDesligTSV><infoBaseFGTS>"
                  "<basePerApur><tpValor>11</tpValor><indIncid>1</indIncid><remFGTS>1000.00</remFGTS>"
                  "<dpsFGTS>80.00</dpsFGTS></basePerApur></infoBaseFGTS></infoTrabFGTS></ideLotacao></ideEstab>"
                  "</infoFGTS>"});
  // Validated before use, so a slip in the handwritten fragments shows up here and not as a
  // puzzling failure in the processing.
  ValidarXMLEvento(TnContextoHost::Atual(), retorno);
  EXPECT_EQ(bookkeeping::teste::ProcessarRetornoDaTransacao(Conexao(), retorno, kTransacao, kEventoTerminoSemVinculo,
                                                            id),
            8);
  // The same return is read a second time, now for its totalisers; the two stored are the S-5001
  // and the S-5003.
  const TnResultadoEventoRetorno totalizadores = TControleEventoRetorno(Conexao(), 1).Executar(retorno);
  EXPECT_EQ(totalizadores.gravados, 2);
  EXPECT_TRUE(totalizadores.erros.empty()) << (totalizadores.erros.empty() ? "" : totalizadores.erros.front());
  // Begins with a space because it is appended directly to the table name in each query below.
  const std::string daTransacao = " WHERE CODIGOEMPRESA = 1 AND CODIGOESOCIALTRANSACAO = " + std::to_string(kTransacao);
  EXPECT_EQ(Linhas("SELECT STATUS, RECIBO FROM ESOCIALTRANSACAO" + daTransacao), std::string("8,") + recibo + ";");
  // Each first part is a column list with its table, completed by SELECT in front and the
  // transaction filter behind. The period "2025-05" is stored as a date, the first day of the
  // month, and so reads back as 01/05/2025.
  const std::vector<std::pair<std::string, std::string>> gravados{
      {"PERAPUR, CPFTRAB FROM ESOCIALEVENTORETORNO5001", "01/05/2025,16180339805;"},
      {"TPCR, VRCPSEG, VRDESCSEG FROM ESOCIALRET5001INFOCPCALC", "108201,75.00,75.00;"},
      {"PERAPUR, CPFTRAB FROM ESOCIALEVENTORETORNO5003", "01/05/2025,16180339805;"},
      {"MATRICULA, CODCATEG, DTTERM, MTVDESLIGTSV FROM ESOCIALRET5003INFOTRABFGTS", "DEMO0050,721,31/05/2025,02;"},
      {"TPVALOR, REMFGTS, DPSFGTS FROM ESOCIALRET5003BASEPERAPUR", "11,1000.00,80.00;"},
  };
  for (const auto& [consulta, esperado] : gravados)
    EXPECT_EQ(Linhas("SELECT " + consulta + daTransacao), esperado) << consulta;
}

// Reason 07 (change of CPF) names the new CPF and goes without the pay.
TEST_P(EscritoresTSVTeste, S2399PorMudancaDeCPF) {
  RescindirDiretor();
  // Category 721 would normally carry the pay, so its absence here is due to reason 07 and not to
  // the category. The items are still in RESCISAOEVENTO. The change of CPF is dated on the day of
  // the end, and the new number goes out without its punctuation.
  Executar({"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOFUNCCONTR = 50",
            "UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIGTSV = '07' WHERE CODIGOCAUSA = 2",
            "INSERT INTO FUNCMUDANCACPF (CODIGOEMPRESA, DATAINICIAL, CODIGOFUNCCONTRORIGEM, CPFANTERIOR, CPFATUAL) "
            "VALUES (1, '2025-05-31', 50, '161.803.398-05', '529.982.247-25')"});
  const std::string xml = Gerar(kEventoTerminoSemVinculo, Termino());
  EXPECT_THAT(xml, HasSubstr("<mtvDesligTSV>07</mtvDesligTSV><pensAlim>0</pensAlim><mudancaCPF><novoCPF>52998224725"
                             "</novoCPF></mudancaCPF></infoTSVTermino>"));
}

TEST_P(EscritoresTSVTeste, S2399RecusasNomeiamOCampo) {
  RescindirDiretor();
  struct Caso {
    const char* nome;
    std::vector<const char*> sql;
    int contrato;
    std::string erro;
  };
  // Contract 51 is refused for being an employee's, though no termination was inserted for it
  // here. The cases for a missing reason and for an item without rubric nature first set 721,
  // since the reason is mandatory there and 722 sends no items. Reason 08 is refused for 722 too,
  // so the list applies beyond 721. The last case sets reason 07 without a FUNCMUDANCACPF row to
  // supply the new CPF.
  const std::vector<Caso> casos{
      {"an employee's contract", {}, 51,
       "Empresa 1, evento S-2399: o contrato 51 é de empregado; o término dele é o evento S-2299."},
      {"a 721 without the reason",
       {"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOFUNCCONTR = 50",
        "UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIGTSV = NULL WHERE CODIGOCAUSA = 2"},
       50,
       "Empresa 1, evento S-2399: campo CAUSADEMISSAO.CODIGOMOTIVODESLIGTSV (motivo do término do trabalhador sem "
       "vínculo) da causa 2 não informado (obrigatório para a categoria 721)."},
      {"a reason outside the list", {"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIGTSV = '08' WHERE CODIGOCAUSA = 2"}, 50,
       "Empresa 1, evento S-2399: campo CAUSADEMISSAO.CODIGOMOTIVODESLIGTSV da causa 2 inválido (08): 01 a 07 ou 99."},
      {"an item without rubric nature",
       {"UPDATE FUNCCONTRATO SET CATEGESOCIAL = 721 WHERE CODIGOFUNCCONTR = 50",
        "UPDATE EVENTO SET CODIGOEVENTOESOCIAL = NULL WHERE CODIGOEVENTO = 70"},
       50, "Empresa 1, evento S-2399: campo EVENTO.CODIGOEVENTOESOCIAL das rubricas 70 não informado."},
      {"a court's end before the pay", {"UPDATE RESCISAO SET REMUNAPOSDESLIG = 3, DTFIMREMUN = '2025-08-31'"}, 50,
       "Empresa 1, evento S-2399: campo RESCISAO.REMUNAPOSDESLIG 3 inválido para o trabalhador sem vínculo (1 "
       "quarentena, 2 término reconhecido judicialmente)."},
      {"a change of CPF without the new one",
       {"UPDATE CAUSADEMISSAO SET CODIGOMOTIVODESLIGTSV = '07' WHERE CODIGOCAUSA = 2"}, 50,
       "Empresa 1, evento S-2399: campo FUNCMUDANCACPF.CPFATUAL do contrato 50 não informado ou igual ao CPF "
       "anterior (o motivo 07, mudança de CPF, pede o novo CPF do trabalhador)."},
  };
  for (const Caso& c : casos) {
    // Several cases rewrite the reason of the same cause 2, so each one has to be undone before
    // the next.
    Conexao().StartTransaction();
    Executar(c.sql);
    EXPECT_EQ(Erro(kEventoTerminoSemVinculo, Termino(c.contrato)), c.erro) << c.nome;
    Conexao().RollBack();
  }
}

// TEST_P cases run only for the parameters their suite is instantiated with, so the fixture is
// named here once its tests are defined.
TAVIREL_NOS_DOIS_MOTORES(EscritoresTSVTeste);

}  // namespace
}  // namespace nEscritoresTSV_U_test
}  // namespace corvane
