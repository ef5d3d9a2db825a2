/*
 * Keeps the form for the accident records in FUNCCAT and the read-only query over the same table.
 * The form works on the current row of nClientDataSet(): field changes fill the salary and the PPP
 * date, entering the state field fills the place, and a witness button copies a picked person into
 * the row. Each event override runs its base class version first and then adds its own step. On a
 * save, ValidarDado clears some fields, throws at the first rule broken and puts its one question
 * to the person last. The lookup datasets are members that stay loaded between events, so their
 * cursors are shared state and each search starts again with First(). The unit object at the end
 * registers both classes and the named salary statement.
 */
#include "nRuvDMFuncCAT_U.h"

#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nAcoesModulo_U.h"
#include "platform/framework/modules/nConsultaModal_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {
constexpr const char* kClasseEnderecoTestemunha = "TnRuvDCFuncionarioEnder";
// Each name doubles as the button's name and caption in DepoisConfigurar, and gets a button only
// if the report is registered.
constexpr const char* kRelatoriosFuncCAT[] = {"nRuvRRCAT", "nRuvRRCATUmaFolha"};
constexpr std::size_t kTamanhoEnderecoTestemunha = 40;

constexpr TnFatosClasse kFatosFuncCAT{
    .categoria = menu::kAreaSST,
    .caption = "CAT - Anterior SST eSocial",
    .ordem = 20,
    .tabela = "FUNCCAT",
    .sql = "SELECT T.* FROM FUNCCAT T ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAAFAST, T.SEQ",
    .areaTrabalho = "TnRuvDPAreaTrabalhoLaudoMedicoSST",
    .verificaSelecao = kSelecaoFuncCAT};
// The entry among the workers' leaves, the web client's too.
constexpr TnFatosClasse kFatosEntradaFuncCAT{.categoria = menu::kAfastamentos,
                                             .caption = "CAT - Gráfico",
                                             .ordem = 20,
                                             .direitoDe = kClasseFuncCAT,
                                             .verificaSelecao = kSelecaoFuncCAT};
// Starts from the form's facts and replaces the ones listed here. The joins are inner, so a CAT
// whose contract or person row is absent does not appear in this query, though the form's own
// SELECT still returns it.
constexpr TnFatosClasse kFatosConsultaFuncCAT = ConsultaDe(
    kFatosFuncCAT,
    {.categoria = menu::kConsultaAfastamentos,
     .caption = "Funcionário CAT",
     .ordem = 20,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, FP.NOMEFUNC, T.DATAAFAST, T.SEQ, T.SALCONTRIB, T.TIPOSALARIO "
            "FROM FUNCCAT T JOIN FUNCCONTRATO FC ON FC.CODIGOEMPRESA = T.CODIGOEMPRESA AND FC.CODIGOFUNCCONTR = "
            "T.CODIGOFUNCCONTR JOIN FUNCPESSOA FP ON FP.CODIGOFUNCPESSOA = FC.CODIGOFUNCPESSOA "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOFUNCCONTR, T.DATAAFAST, T.SEQ",
     .verificaSelecao = kSelecaoFuncCAT});

// Picks the salary with the latest start not after :DATA. With salaries starting 01/01 and 01/06,
// a date of 15/03 gives the January one and 01/06 itself gives the June one. Several rows may
// share that start date; SEQ DESC puts the highest sequence first, and PreencherSalario reads a
// single row.
constexpr const char* kTextoFuncSalario03 =
    "SELECT S.TIPOSALARIO, S.VALORSAL FROM FUNCSALARIO S WHERE S.CODIGOEMPRESA = :CODIGOEMPRESA AND "
    "S.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND S.DATAINICIAL = (SELECT MAX(M.DATAINICIAL) FROM FUNCSALARIO M WHERE "
    "M.CODIGOEMPRESA = S.CODIGOEMPRESA AND M.CODIGOFUNCCONTR = S.CODIGOFUNCCONTR AND M.DATAINICIAL <= :DATA) "
    "ORDER BY S.SEQ DESC";

// A null becomes an empty text, which EnderecoTestemunha then leaves out when it comes as street,
// number or complement.
std::string TextoFuncCAT(const TnValor& v) { return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString())); }

// Only blanks and tabs at the end go; leading ones stay. A text made up of nothing else gives
// find_last_not_of no position, hence the npos case that returns an empty string.
std::string ApararDireitaFuncCAT(std::string_view texto) {
  const std::size_t fim = texto.find_last_not_of(" \t");
  return fim == std::string_view::npos ? std::string() : std::string(texto.substr(0, fim + 1));
}

// Characters, not bytes: the print counts letters.
std::size_t CaracteresFuncCAT(std::string_view texto) {
  std::size_t n = 0;
  // In UTF-8 each byte after a character's first has the top bits 10, so skipping those counts
  // characters: "ação" is six bytes but counts four.
  for (const unsigned char c : texto)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}
}  // namespace

void TnRuvDMFuncCAT::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando) {
  AdicionarActionDe<TnRuvDMFuncCAT>(lista, kFatosFuncCAT, executar, rodando);
  // The second entry has an action name of its own, so SetClasseDM has to point it at the form's
  // class. No action may come back, and then there is nothing to point.
  if (TnAction* entrada = AdicionarActionDaClasse(lista, "TnRuvDMFuncCATGrafico", kFatosEntradaFuncCAT, executar, rodando))
    entrada->SetClasseDM(kClasseFuncCAT);
}

int TnRuvDMFuncCAT::Inteiro(const char* campo) const {
  return InteiroOuZero(nClientDataSet().FieldByName(campo));
}

// ---------------------------------------------------------------- form

void TnRuvDMFuncCAT::DepoisConfigurar() {
  TnDMClientDataSetRescisao::DepoisConfigurar();
  DeclararBotaoCampo("NOMETESTEM1");
  DeclararBotaoCampo("NOMETESTEM2");
  // The lambda keeps a copy of the pointer, not a reference to the loop variable. The pointer
  // leads to a string literal, so it stays valid for as long as the button can be clicked.
  for (const char* relatorio : kRelatoriosFuncCAT)
    if (report::RelatorioRegistrado(relatorio))
      CriarToolButton(ActionsDataSet(), relatorio, relatorio,
                      {.onExecute = [this, relatorio](TnAction&) { report::AbrirRelatorioPorNome(relatorio, *this); }});
}

void TnRuvDMFuncCAT::nClientDataSetAfterInsert() {
  TnDMClientDataSetRescisao::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  // Only fields still null get the 1, so a value set by the base class's insert step survives.
  // These defaults lie inside the ranges checked on a save.
  for (const char* campo : {"FILIACAOINSS", "TIPOCAT", "EMITCAT", "LOCALACID"})
    if (ds.FieldByName(campo).EhNulo()) ds.FieldByName(campo).DefinirValor(static_cast<std::int16_t>(1));
}

void TnRuvDMFuncCAT::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetChange(campo);
  const std::string& nome = campo.Nome();
  if (nome == "CODIGOFUNCCONTR" || nome == "DATAAFAST") PreencherSalario();
  // Runs on each change of the accident date while editing, so a PPP date typed earlier is
  // replaced, and clearing the accident date clears it too.
  if (nome == "DATAAFAST" && nClientDataSet().EmEdicao()) nClientDataSet().FieldByName("DATAREGISTROPPP").DefinirValor(campo.Valor());
  if (nome == "TIPOCAT") LegendaDataObito();
}

void TnRuvDMFuncCAT::nClientDataSetDefIntEnter(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntEnter(campo);
  // The place is looked up when the field is entered, not when it changes. Entering it again while
  // editing repeats the copy over whatever was typed there.
  if (campo.Nome() == "SIGLAESTADO" && nClientDataSet().EmEdicao()) PreencherLocal();
}

void TnRuvDMFuncCAT::nClientDataSetDefIntButtonClick(TnField& campo) {
  TnDMClientDataSetRescisao::nClientDataSetDefIntButtonClick(campo);
  if (campo.Nome() == "NOMETESTEM1") EscolherTestemunha(1);
  if (campo.Nome() == "NOMETESTEM2") EscolherTestemunha(2);
}

// The contract's salary in force on the accident date.
void TnRuvDMFuncCAT::PreencherSalario() {
  TnClientDataSet& ds = nClientDataSet();
  // Contract and date can be typed in either order: the first change finds the other field null
  // and returns, the second one does the lookup.
  if (!ds.EmEdicao() || ds.FieldByName("CODIGOFUNCCONTR").EhNulo() || ds.FieldByName("DATAAFAST").EhNulo()) return;
  if (!AbrirOuRefrescarSQLNomeado(cFuncSalario_, kSQLFuncSalario03,
                                  {{"CODIGOEMPRESA", Inteiro("CODIGOEMPRESA")},
                                   {"CODIGOFUNCCONTR", Inteiro("CODIGOFUNCCONTR")},
                                   {"DATA", ds.FieldByName("DATAAFAST").ComoData()}}))
    return;
  // Reached only when the statement call returned true; otherwise both salary fields keep what
  // they held. For contract 51 on 15/09/2021 the test expects type 1 and 4500.00.
  ds.FieldByName("TIPOSALARIO").DefinirValor(cFuncSalario_->FieldByName("TIPOSALARIO").Valor());
  ds.FieldByName("SALCONTRIB").DefinirValor(cFuncSalario_->FieldByName("VALORSAL").Valor());
}

// A reopening's date is its reopening's; a death communication's the death's.
void TnRuvDMFuncCAT::LegendaDataObito() {
  const int tipo = Inteiro("TIPOCAT");
  if (tipo == 2) GetDefinicao("DATAOBITO").SetDisplayLabel("Data Reabertura");
  if (tipo == 3) GetDefinicao("DATAOBITO").SetDisplayLabel("Data Óbito");
}

// The other company's state and municipality; else the establishment's in
// force on the accident date (the last workplace row transferred on or
// before it; establishment 1 without one).
void TnRuvDMFuncCAT::PreencherLocal() {
  if (!cdsEstab_)
    cdsEstab_ = ExecutarSQL("SELECT CODIGOEMPRESA, CODIGOESTAB, SIGLAESTADO, CODIGOMUNIC FROM ESTAB ORDER BY CODIGOEMPRESA, "
                            "CODIGOESTAB");
  if (!cdsOutEmp_) cdsOutEmp_ = ExecutarSQL("SELECT CODIGOOUTEMP, SIGLAESTADO, CODIGOMUNIC FROM OUTRAEMPRESA ORDER BY CODIGOOUTEMP");
  // The order by DATATRANSF within a contract is a precondition of the workplace loop below, which
  // stops at the first later transfer.
  if (!cdsFuncLocal_)
    cdsFuncLocal_ = ExecutarSQL(
        "SELECT CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB FROM FUNCLOCAL ORDER BY CODIGOEMPRESA, "
        "CODIGOFUNCCONTR, DATATRANSF");
  TnClientDataSet& ds = nClientDataSet();
  const int empresa = Inteiro("CODIGOEMPRESA"), contrato = Inteiro("CODIGOFUNCCONTR"), outra = Inteiro("CODIGOOUTEMP");
  // Reads the source's current row, so it must be called while the cursor still stands on the
  // match.
  auto copiar = [&](const TnClientDataSet& fonte) {
    ds.FieldByName("SIGLAESTADO").DefinirValor(fonte.FieldByName("SIGLAESTADO").Valor());
    ds.FieldByName("CODIGOMUNIC").DefinirValor(fonte.FieldByName("CODIGOMUNIC").Valor());
  };
  // Another company takes precedence. If its code is not found the fields stay as they are; there
  // is no fall back to the establishment.
  if (outra > 0) {
    for (cdsOutEmp_->First(); !cdsOutEmp_->Eof(); cdsOutEmp_->Next())
      if (cdsOutEmp_->FieldByName("CODIGOOUTEMP").ComoInteger() == outra) return copiar(*cdsOutEmp_);
    return;
  }
  int estab = 1;
  const TnField& data = ds.FieldByName("DATAAFAST");
  for (cdsFuncLocal_->First(); !cdsFuncLocal_->Eof(); cdsFuncLocal_->Next()) {
    if (cdsFuncLocal_->FieldByName("CODIGOEMPRESA").ComoInteger() != empresa ||
        cdsFuncLocal_->FieldByName("CODIGOFUNCCONTR").ComoInteger() != contrato)
      continue;
    // A transfer on the accident date itself counts, as only later ones stop the loop. With a
    // transfer to establishment 7 on 01/01/2022, an accident on 20/12/2021 keeps the earlier
    // establishment and one on 10/02/2022 takes 7. With no accident date the loop never stops
    // early, and the contract's last row decides.
    if (!data.EhNulo() && cdsFuncLocal_->FieldByName("DATATRANSF").ComoData() > data.ComoData()) break;
    estab = cdsFuncLocal_->FieldByName("CODIGOESTAB").ComoInteger();
  }
  for (cdsEstab_->First(); !cdsEstab_->Eof(); cdsEstab_->Next())
    if (cdsEstab_->FieldByName("CODIGOEMPRESA").ComoInteger() == empresa &&
        cdsEstab_->FieldByName("CODIGOESTAB").ComoInteger() == estab)
      return copiar(*cdsEstab_);
}

std::string TnRuvDMFuncCAT::EnderecoTestemunha(const std::string& lograd, const std::string& rua,
                                               const std::string& numero, const std::string& complemento) {
  // "R ", "Rua da Mooca  ", "1200" and an empty complement become "R", then "R Rua da Mooca", then
  // "R Rua da Mooca 1200"; the empty part adds no blank.
  std::string endereco = ApararDireitaFuncCAT(lograd);
  for (const std::string* parte : {&rua, &numero, &complemento})
    if (!ApararEspacos(*parte).empty()) endereco += " " + std::string(ApararDireitaFuncCAT(*parte));
  // The cut takes from the end, so the complement is lost first, then the number. "R Rua de nome
  // muito comprido para o campo" is already 41 long and loses its last letter along with all that
  // follows.
  return endereco.substr(0, kTamanhoEnderecoTestemunha);
}

// The person picked among the company's workers' addresses fills the
// witness; cancelling leaves the row as it was.
void TnRuvDMFuncCAT::EscolherTestemunha(int testemunha) {
  const std::optional<TnLinhaConsulta> linha = EscolherDaConsulta(kClasseEnderecoTestemunha, {}, RotuloLinhaConsulta);
  if (!linha) return;
  TnClientDataSet& ds = nClientDataSet();
  // Comes after the cancel check, so that closing the list without a choice does not put the row
  // into edit mode.
  if (!ds.EmEdicao()) ds.Edit();
  const std::string n = std::to_string(testemunha);
  // A null column is skipped and leaves the target field untouched.
  auto copiar = [&](const char* coluna, const std::string& campo) {
    const TnValor v = ValorDaLinha(*linha, coluna);
    if (!v.EhNulo()) ds.FieldByName(campo).DefinirValor(v);
  };
  // The target names do not follow one pattern (NOMETESTEM, ENDERTEST, CEPTESTEM), so each is
  // spelled out and only the witness number is appended: for witness 2, CEPFUNC goes to
  // CEPTESTEM2.
  copiar("NOMEFUNC", "NOMETESTEM" + n);
  ds.FieldByName("ENDERTEST" + n)
      .DefinirValor(EnderecoTestemunha(TextoFuncCAT(ValorDaLinha(*linha, "LOGRADFUNC")),
                                       TextoFuncCAT(ValorDaLinha(*linha, "ENDERFUNC")),
                                       TextoFuncCAT(ValorDaLinha(*linha, "NUMEROENDER")),
                                       TextoFuncCAT(ValorDaLinha(*linha, "COMPLENDER"))));
  copiar("BAIRROFUNC", "BAIRROTEST" + n);
  copiar("SIGLAESTADO", "SIGLAESTADO" + n);
  copiar("CODIGOMUNIC", "CODIGOMUNIC" + n);
  copiar("DDDFONE", "DDDFONE" + n);
  copiar("NUMEROFONE", "NUMEROFONE" + n);
  copiar("CEPFUNC", "CEPTESTEM" + n);
}

// ---------------------------------------------------------------- checks

void TnRuvDMFuncCAT::ValidarDado() {
  TnDMClientDataSetRescisao::ValidarDado();
  // The codes go first because ChecarDataAcidente looks up the admission date by company and
  // contract.
  ChecarCodigos();
  // A municipality code of zero is stored as null, for either witness.
  for (const char* campo : {"CODIGOMUNIC1", "CODIGOMUNIC2"})
    if (Inteiro(campo) == 0) nClientDataSet().FieldByName(campo).Clear();
  ChecarDataAcidente();
  ChecarDataObito();
  ChecarFaixas();
  NormalizarTestemunhas();
  if (Inteiro("TIPOCAT") < 1 || Inteiro("TIPOCAT") > 3) throw std::runtime_error(kMsgFuncCATTipo);
  if (Inteiro("TIPOSALARIO") < 1 || Inteiro("TIPOSALARIO") > 6) throw std::runtime_error(kMsgFuncCATTipoSalario);
  if (Inteiro("SEQ") < 1) throw EnField("SEQ", kMsgFuncCATSequencia);
  // Stays last so that the person is asked only about a row that has passed all the other checks.
  PerguntarDescricaoLonga();
}

void TnRuvDMFuncCAT::ChecarCodigos() {
  if (Inteiro("CODIGOEMPRESA") < 1) throw std::runtime_error(kMsgFuncCATEmpresaInvalida);
  if (Inteiro("CODIGOFUNCCONTR") < 1) throw std::runtime_error(kMsgFuncCATContratoInvalido);
  if (Inteiro("CODIGOMOTIVO") < 1) throw std::runtime_error(kMsgFuncCATMotivoInvalido);
}

void TnRuvDMFuncCAT::ChecarDataAcidente() {
  const TnField& data = nClientDataSet().FieldByName("DATAAFAST");
  // EnField ties the error to a field, and the test sees the message prefixed with "DATAAFAST: ";
  // the plain runtime_error checks carry the message alone.
  if (data.EhNulo()) throw EnField("DATAAFAST", kMsgFuncCATDataVazia);
  const TnValor admissao = PegarValorCampo("FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                           {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}});
  // The admission day itself passes. For an admission on 01/06/2021, 10/05/2021 is refused. When
  // no admission date is found the comparison is skipped.
  if (!admissao.EhNulo() && data.ComoData() < admissao.ComoData()) throw EnField("DATAAFAST", kMsgFuncCATAntesAdmissao);
}

void TnRuvDMFuncCAT::ChecarDataObito() {
  TnField& obito = nClientDataSet().FieldByName("DATAOBITO");
  const int tipo = Inteiro("TIPOCAT");
  // One column serves two meanings, reopening date for type 2 and death date for type 3. Type 1
  // has neither, so a date left over from another type is erased on a save. A type outside 1 to 3
  // passes through here and is refused later by ValidarDado.
  if (tipo == 1) obito.Clear();
  if ((tipo == 2 || tipo == 3) && obito.EhNulo())
    throw std::runtime_error(tipo == 2 ? kMsgFuncCATReaberturaVazia : kMsgFuncCATObitoVazio);
}

void TnRuvDMFuncCAT::ChecarFaixas() {
  // The limits differ by field: 5 for issuer and place, 4 for affiliation. A zero fails all three.
  if (Inteiro("EMITCAT") < 1 || Inteiro("EMITCAT") > 5) throw std::runtime_error(kMsgFuncCATEmitente);
  if (Inteiro("FILIACAOINSS") < 1 || Inteiro("FILIACAOINSS") > 4) throw std::runtime_error(kMsgFuncCATFiliacao);
  if (Inteiro("LOCALACID") < 1 || Inteiro("LOCALACID") > 5) throw std::runtime_error(kMsgFuncCATLocal);
}

void TnRuvDMFuncCAT::NormalizarTestemunhas() {
  for (const char* campo : {"SIGLAESTADO1", "SIGLAESTADO2"}) {
    TnField& f = nClientDataSet().FieldByName(campo);
    // A state holding only blanks is turned into a null, so it is not stored as a filled field.
    if (!f.EhNulo() && ApararEspacos(f.ComoString()).empty()) f.Clear();
  }
}

// More than the print holds is printed cut: the person is asked first.
void TnRuvDMFuncCAT::PerguntarDescricaoLonga() {
  const TnField& descricao = nClientDataSet().FieldByName("DESCRACID");
  // The limit is inclusive: 340 characters save without a question, 341 ask.
  if (descricao.EhNulo() || CaracteresFuncCAT(descricao.ComoString()) <= kLimiteDescricaoCAT) return;
  // The answer is the index of the label, so 0 is "Sim" and lets the save go on. Reordering the
  // labels would invert the meaning. Any other answer reaches Abort(), which the test sees as a
  // cancellation and not as an error message.
  if (nMessageDlg(kMsgFuncCATDescricaoLonga, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == 0) return;
  Abort();
}

}  // namespace corvane

namespace nRuvDMFuncCAT_U {
namespace {
using namespace corvane;
// The statement is registered under the same constant that PreencherSalario opens it by, so name
// and text must stay paired here. Each class goes in with its own facts.
const fw::TnUnidadeModulo kUnidade({.sqls = {{kSQLFuncSalario03, kTextoFuncSalario03}}},
                                   fw::Classe<TnRuvDMFuncCAT>(kFatosFuncCAT),
                                   fw::Classe<TnRuvDCFuncCAT>(kFatosConsultaFuncCAT));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMFuncCAT_U
