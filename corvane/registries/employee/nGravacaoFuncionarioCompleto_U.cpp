// Saving the complete registration: the person, the contract, the first row
// of each history and the acquisition periods in one transaction 1, and the
// admission event of a new contract. The row is the view FUNCIONARIO's,
// which is never written: every table is written here.
#include "nGravacaoFuncionarioCompleto_U.h"

#include "nPaineisProfessorFuncionarioCompleto_U.h"
#include "nRuvDMFuncionarioINS_U.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "nGravacaoTrabalhador_U.h"
#include "nRuvFuncionarioInsSQLContrato_U.h"
#include "nRuvFuncionarioInsSQLPessoa_U.h"
#include "platform/bookkeeping/nCamadaESocial_U.h"
#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/bookkeeping/nEscritoresTrabalhador_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nErroBanco_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nAlteracaoSefip_U.h"
#include "platform/payroll/rules/nDocumentosAdmissao_U.h"
#include "platform/payroll/rules/nRegrasHistorico_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;
using namespace payroll;

namespace {

// Edits of an existing person or contract go through these registry modules, opened and saved as
// datasets, while new rows are inserted by SQL built in ParametrosInsercao. The refresh in
// AtualizarModulosGravados spells the same two names again, so a rename has to reach both places.
constexpr const char* kClassePessoa = "TnRuvDMFuncPessoa";
constexpr const char* kClasseContrato = "TnRuvDMFuncContrato";
// The registration's screen waits less than the admission between tries.
constexpr std::chrono::milliseconds kPausaCodigoLivreINS{200};

// The columns a new contract is inserted with (those the table declares).
const std::vector<std::string>& ColunasContrato() {
  // A column missing from this list is never written when a contract is inserted, even if the row
  // has a value for it. Editing does not use the list: it copies whichever fields the delta and
  // the opened contract share. A name the dictionary does not declare does no harm, because
  // ParametrosInsercao skips it.
  static const std::vector<std::string> c = {
      "CODIGOEMPRESA", "CODIGOFUNCCONTR", "CODIGOFUNCPESSOA", "CODIGOTIPOCONTR", "DATAADM", "OPTANTEFGTS",
      "DATAOPCAOFGTS", "CONTAFGTS", "CODIGOSIT", "DATAAPOSENT", "TIPOVINCULO", "SIGLAESTADOMINREG", "CODIGOCATEG",
      "CATEGORIA", "CATEGESOCIAL", "CODIGOTIPOFATO", "ANTECIPDECIMOTERCEIROEFERIAS", "RECEBE13SAL", "RECEBEADTO",
      "PERCADTO", "PERPGTO", "MODOPGTO", "TIPOCONTA", "CODIGOBANCO", "NUMEROAGENCIA", "NUMEROCONTA",
      "DIGITOCONTA", "INDNUMEROIDENTFISCAL", "NUMEROIDENTFISCAL", "NUMEROCARTAOVT", "PREVTERMAFASTVT",
      "EMITECARTAO", "CHAPEIRA", "NUMEROINSCRINSS", "TIPOINSCRSEFIP", "CODIGOIMPOSTO", "VARIACAOIMPOSTO",
      "EMITIRCARNE", "INSSFOLHA", "PARTICPAT", "POSSUIALVARA", "FORMACALCULO", "DIACONTREXP",
      "DIAPRORROGCONTREXP", "DATATRANSFEMP", "CODIGOIMPOSTO13", "VARIACAOIMPOSTO13", "CODIGOUSUARIO",
      "DATAHORALCTO", "ORIGEMDADO", "DOCUMENTOSCOMPLETOS", "CODIGOPROCESSOJUDADM", "INDICATPRIMEMP", "REGIMETRAB",
      "REGIMEPREV", "MOTIVOCONTRAT", "CODIGOEMPRESASUBST", "CODIGOFUNCCONTRSUBST", "RECEBSEGURODESEMPREGO",
      "ESOCIALSITUACAO", "JUSTCONTR", "TPINCLCONTR", "ENVIOUPRORROGESOCIAL", "CATEGORIG", "CNPJORIGEM",
      "DATAADMORIG", "MATRICORIG", "CATEGORIGCEDIDO", "CNPJCEDNT", "MATRICCED", "DTADMCED", "INFONUS",
      "NATUREZAESTAGIO", "NIVELESTAGIO", "AREAATUACAO", "INSTITUICAOENSINO", "AGENTEINTEGRACAO",
      "CODIGOSUPERVISORESTAGIO", "EMPCONTRATAPRENDIZ", "CODIGOCURSOFORM", "CLAUSULAASSEGRESC", "MATRICULAESOCIAL",
      "UTILIZATRESSA", "PERFILVESPINO", "STATUSSINCKIV", "STATUSSINCKIVII"};
  return c;
}

// Unlike the contract's list, this one comes from the dictionary, so a column added to FUNCPESSOA
// there takes part in the insert as soon as the row has a field of that name.
std::vector<std::string> ColunasPessoa() {
  std::vector<std::string> c;
  for (const TnColunaDef& col : TnDicionario::Instancia()->PegarTabela("FUNCPESSOA").colunas) c.push_back(col.nome);
  return c;
}

// Null and text that does not convert both give 0, which lets callers test "> 0" for "a code was
// chosen". Where 0 itself is an acceptable code, the caller must test for null separately.
int InteiroDMFuncionarioINSGravacao(const TnValor& v) {
  try {
    return v.EhNulo() ? 0 : v.ComoInteger();
  } catch (const std::exception&) {
    return 0;
  }
}

// A field the delta does not have reads as null, so callers need only one test for "absent" and
// "empty".
TnValor DoDelta(const TnDelta& delta, std::string_view campo) {
  return delta.IndiceCampo(campo) >= 0 ? PegarValorDelta(delta, campo) : TnValor();
}

// Codes settled during the save are put back into the delta because the later steps receive the
// delta, not the insert's parameters. Nothing happens when the delta lacks the field.
void TrocarNoDelta(TnDelta& delta, std::string_view campo, const TnValor& valor) {
  if (const int i = delta.IndiceCampo(campo); i >= 0) delta.SetNewValue(i, valor);
}

// The row's values into the registry's row, the first field (its code) left
// alone: NOMEFUNC takes the name typed for saving.
void CopiarParaRegistro(TnClientDataSet& destino, const TnDelta& delta) {
  // Starting at 1 relies on the opened query returning the code as its first column; another
  // column order would overwrite the code and leave some other field uncopied.
  for (int i = 1; i < destino.FieldCount(); ++i) {
    TnField& f = destino.Fields(i);
    if (f.Calculado()) continue;
    const std::string origem = IguaisSemCaixa(f.Nome(), "NOMEFUNC") ? "NOMEFUNCGRAVA" : f.Nome();
    // A field the delta lacks keeps its stored value, whereas a field present with null is copied
    // and clears the stored one.
    if (delta.IndiceCampo(origem) < 0) continue;
    const TnValor v = PegarValorDelta(delta, origem);
    // Equal values are not set again, so a second pass over the same row touches only the fields
    // that differ from the delta by then.
    if (!(f.Valor() == v)) f.DefinirValor(v);
  }
}

}  // namespace

// ---------------------------------------------------------------- the provider's step

void TnGravacaoFuncionarioCompleto::AntesDeAplicar(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  // Refused before any transaction is opened, so nothing has to be undone.
  if (kind == TnUpdateKind::ukDelete) throw std::runtime_error(kMsgExclusaoFuncionarioINS);
  GravarFuncionarioCompleto(delta);
  // Reached only after the commit, since a failed save throws out of the call above. It marks the
  // row as already dealt with.
  aplicado = true;
}

void TnGravacaoFuncionarioCompleto::GravarFuncionarioCompleto(TnDelta& delta) {
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  conexao.StartTransaction(1);
  try {
    // This must come first: it decides from the database whether the save is an edit, which the
    // next call receives, and it puts the person's code into the delta, where the contract's
    // insert reads it.
    GravarPessoa(delta);
    // An insert may end with another contract code than the one on the screen and writes it back
    // to the delta, so whatever is keyed by the contract has to follow this call.
    GravarContrato(dm_.Estado().emEdicao, delta);
    // The preliminary admission sent with other data is excluded now, in the
    // save that replaces it; one that agrees is taken over.
    if (dm_.Preliminar().ExclusaoPreliminarPendente()) dm_.Preliminar().ExcluirContratoPreliminar();
    IntegrarCadastroPreliminar(1, delta);
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCCARGO, "CODIGOCARGO");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCLEGAIS, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCLOCAL, "DATATRANSF");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCESCALA, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCSALARIO, "DATAINICIAL");
    dm_.Historicos().GravarDependentes(delta, dm_.Estado().emEdicao);
    // Null is tested on its own because the integer reader turns it into 0, which would pass ">=
    // 0". A union code of 0 therefore gets its history row, and an empty field does not.
    if (const TnValor s = DoDelta(delta, "CODIGOSIND"); !s.EhNulo() && InteiroDMFuncionarioINSGravacao(s) >= 0)
      dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCSINDICATO, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCSEGURO, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCSEGUROPROP, "DATAINICIAL");
    if (InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOESCVT")) > 0)
      dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCESCALAVALETRANSP, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCCTPS, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCPIX, "DATAINICIAL");
    // Having a code is not enough here: if the field is disabled on the screen, its value is left
    // unsaved.
    if (dm_.EstadoCampo("CODIGOESCALAREFEICAO").enabled && InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOESCALAREFEICAO")) > 0)
      dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCESCALAVALEREFEICAO, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCLOCALCTB, "DATAOPCAO");
    // Read only now, when the contract's code is final.
    const int empresa = dm_.Historicos().EmpresaDoDelta(delta), contrato = dm_.Historicos().ContratoDoDelta(delta);
    if (DoDelta(delta, "DOCUMENTOSCOMPLETOS").ComoString() == "1")
      IncluirDocumentos(conexao, empresa, contrato, dm_.Historicos().DataInicialHistorico(delta).ComoData());
    if (InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOESTABIL")) > 0) dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCESTABIL, "DATAINICIAL");
    if (InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOQUALIF")) > 0) dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCQUALIF, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCADICIONAL, "DATAINICIAL");
    dm_.Historicos().GravarHistorico(delta, TTabela::ttFUNCCONTRINTERMITENTE, "CODIGOCONVOCACAO");
    const int tipoContrato = InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOTIPOCONTR"));
    // Only a new contract gets its acquisition periods here; saving an existing one again must not
    // insert them a second time.
    if (!dm_.Estado().emEdicao) GravarPeriodosAquisitivos(LerTipoContrato(conexao, tipoContrato).codigoDirFerias, delta);
    if (tipoContrato > 0) CadastrarNaEmpresa(conexao, empresa, "TIPOCONTRATOEMPRESA", "CODIGOTIPOCONTR", tipoContrato);
    // Runs before the commit, so a failure while recording the event undoes the whole
    // registration.
    if (!dm_.Estado().emEdicao) RegistrarAdmissaoESocial(delta);
    GravarPaineisProfessor(dm_, empresa, contrato);
    conexao.Commit(1);
  } catch (...) {
    // The transaction may no longer be open when the exception arrives, for instance if the commit
    // itself failed, hence the test. Throwing again keeps AntesDeAplicar from marking the row as
    // applied.
    if (conexao.InTransaction(1)) conexao.RollBack(1);
    throw;
  }
  // The refresh waits for the commit so that the modules reread saved rows. It is skipped under
  // the HTTP hosts and when the module has no form.
  if (!EhHttp() && !EhHttpExe() && !dm_.SemForm()) AtualizarModulosGravados(dm_.Historicos().EmpresaDoDelta(delta));
}

// ---------------------------------------------------------------- person and contract

bool TnGravacaoFuncionarioCompleto::ContratoGravadoExiste(const TnDelta& delta) const {
  const auto consulta = nRuvFuncionarioInsSQL::GetDadoContratoAtual(dm_.Historicos().EmpresaDoDelta(delta), dm_.Historicos().ContratoDoDelta(delta));
  return !TnContextoHost::Atual().Conexao().Abrir(consulta.sql, consulta.parametros, 1)->IsEmpty();
}

void TnGravacaoFuncionarioCompleto::GravarPessoa(TnDelta& delta) {
  dm_.Estado().emEdicao = ContratoGravadoExiste(delta);
  // Three cases meet here. An existing contract updates its person; a new contract for a known
  // person, say person 12, also updates that person while the contract is still inserted; with
  // neither, execution goes on to insert a new person.
  if (InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOFUNCPESSOA")) > 0 || dm_.Estado().emEdicao) {
    const int pessoa = dm_.Carga().PegarCodigoFuncPessoaContrato(&delta);
    TnRegistroINS registro(kClassePessoa);
    TnDMClientDataSet& dm = registro.DM();
    if (dm.TemDefinicao("CODIGOFUNCPESSOA")) dm.GetDefinicao("CODIGOFUNCPESSOA").SetDicLista("DepoisConfigurar");
    dm.AbrirComSQL(nRuvFuncionarioInsSQL::GetCadastroFuncPessoa(pessoa));
    TnClientDataSet& ds = dm.nClientDataSet();
    // The person must be found before editing, otherwise the values would land on whichever row is
    // current. The message quotes the contract's code.
    if (pessoa <= 0 || !ds.Locate("CODIGOFUNCPESSOA", {TnValor(pessoa)}))
      throw std::runtime_error(kMsgPessoaNaoEncontradaINS + std::to_string(dm_.Historicos().ContratoDoDelta(delta)));
    ds.Edit();
    // Twice: a value a rule of the person screen changed while a later
    // field was set is set again.
    CopiarParaRegistro(ds, delta);
    CopiarParaRegistro(ds, delta);
    dm.Gravar();
    // An edit can arrive without a person code in the delta, the code having been found through
    // the contract. Writing it back gives GravarContrato the right value to copy.
    TrocarNoDelta(delta, "CODIGOFUNCPESSOA", TnValor(pessoa));
    return;
  }
  std::string sql;
  std::vector<std::string> colunas = ColunasPessoa();
  // The delta holds no valid person code at this point, so the parameter comes back with 0 or less
  // merely to reserve its place in the SQL; the next code is then given under the same name.
  TnParametros p = ParametrosInsercao(delta, "FUNCPESSOA", colunas, sql);
  const std::int64_t codigo = PegarProximoCodigo("FUNCPESSOA", "CODIGOFUNCPESSOA");
  p.Adicionar(nRuvFuncionarioInsSQL::kParamCodigoFuncContrPessoa, static_cast<std::int32_t>(codigo));
  dm_.Estado().codigoFuncPessoa = static_cast<int>(codigo);
  const int empresa = dm_.Historicos().EmpresaDoDelta(delta);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  if (const int lograd = InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOTIPOLOGRAD")); lograd > 0)
    CadastrarNaEmpresa(conexao, empresa, "TIPOLOGRADOUROEMPRESA", "CODIGOTIPOLOGRAD", lograd);
  if (const int conselho = InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOCONSELHO")); conselho > 0)
    CadastrarNaEmpresa(conexao, empresa, "CONSELHOPROFISEMPRESA", "CODIGOCONSELHO", conselho);
  // The first code may turn out to be taken, so each replacement is recorded in the state. The
  // delta is then filled from the state and not from `codigo`: if 57 was offered and 58 was the
  // one inserted, the contract must point to 58.
  InserirTrabalhadorComCodigoLivre(
      sql, p, nRuvFuncionarioInsSQL::kParamCodigoFuncContrPessoa,
      [] { return PegarProximoCodigo("FUNCPESSOA", "CODIGOFUNCPESSOA"); },
      [this](std::int64_t novo) { dm_.Estado().codigoFuncPessoa = static_cast<int>(novo); }, kMsgCodigoPessoaINS,
      kPausaCodigoLivreINS);
  TrocarNoDelta(delta, "CODIGOFUNCPESSOA", TnValor(dm_.Estado().codigoFuncPessoa));
}

void TnGravacaoFuncionarioCompleto::GravarContrato(bool atualizar, TnDelta& delta) {
  const int empresa = dm_.Historicos().EmpresaDoDelta(delta);
  if (atualizar) {
    TnRegistroINS registro(kClasseContrato);
    TnDMClientDataSet& dm = registro.DM();
    dm.AbrirComSQL(
        "SELECT * FROM FUNCCONTRATO WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND CODIGOFUNCCONTR = :CODIGOFUNCCONTR "
        "ORDER BY 1",
        TnParametros{{"CODIGOEMPRESA", empresa}, {"CODIGOFUNCCONTR", dm_.Historicos().ContratoDoDelta(delta)}});
    TnClientDataSet& ds = dm.nClientDataSet();
    if (ds.IsEmpty())
      throw std::runtime_error(kMsgContratoNaoEncontradoINS + dm_.nClientDataSet().FieldByName("CODIGOFUNCCONTR").ComoString());
    // Lifts the required mark from all fields but the first, so that saving is not refused over a
    // column the registration's delta leaves empty.
    for (int i = 1; i < ds.FieldCount(); ++i) ds.Fields(i).Required = false;
    ds.Edit();
    CopiarParaRegistro(ds, delta);
    dm.Gravar();
    return;
  }
  // The admission is the rows' start date; what the screen cannot give has
  // a value of its own.
  TnParametros fixos{{"pDATAADM", dm_.Historicos().DataInicialHistorico(delta)},
                     {"pSTATUSSINCKIV", static_cast<std::int16_t>(0)},
                     {"pSTATUSSINCKIVII", static_cast<std::int16_t>(0)},
                     {"pENVIOUPRORROGESOCIAL", std::string("0")}};
  std::string sql;
  TnParametros p = ParametrosInsercao(delta, "FUNCCONTRATO", ColunasContrato(), sql, fixos);
  // The parameter exists only when the advance percentage has a value. Without this test a
  // parameter the INSERT does not name would be added.
  if (const TnParametro* adto = p.Procurar("pPERCADTO"); adto && !adto->valor.EhNulo())
    p.Adicionar("pPERCADTO", adto->valor.Converter(TnDefTipo{.tipo = TnTipoCampo::FMTBCD}));
  const std::string matricula(ApararEspacos(DoDelta(delta, "MATRICULAESOCIAL").ComoString()));
  // Decided before the insert, because the callback changes the contract code in the delta. With
  // contract 25 and registration number "25", a move to 26 makes the number "26" too; a typed
  // "A-25" or "025" differs as text and stays as it is.
  const bool matriculaSegue = matricula == std::to_string(dm_.Historicos().ContratoDoDelta(delta));
  // No code is requested beforehand, unlike for the person: the contract code in the delta is
  // tried first, and the callbacks serve only when another is needed.
  InserirTrabalhadorComCodigoLivre(
      sql, p, "pCODIGOFUNCCONTR", [empresa] { return ProximoCodigoContratoTrabalhador(empresa); },
      [&](std::int64_t novo) {
        TrocarNoDelta(delta, "CODIGOFUNCCONTR", TnValor(static_cast<std::int32_t>(novo)));
        if (!matriculaSegue) return;
        p.Adicionar("pMATRICULAESOCIAL", std::to_string(novo));
        TrocarNoDelta(delta, "MATRICULAESOCIAL", TnValor(std::to_string(novo)));
      },
      kMsgCodigoContratoINS, kPausaCodigoLivreINS);
  // Placed after the insert so that it uses the code actually saved; edits have returned before
  // this point.
  RegistrarCadastroNovoSefip(empresa, dm_.Historicos().ContratoDoDelta(delta));
}

// Builds the INSERT and its parameters together. A column is named only if it has a value, so the
// rest are left to the table's own defaults. With just CODIGOEMPRESA and DATAADM filled, the text
// ends in "(CODIGOEMPRESA, DATAADM) VALUES (:pCODIGOEMPRESA, :pDATAADM)".
TnParametros TnGravacaoFuncionarioCompleto::ParametrosInsercao(const TnDelta& delta, std::string_view tabela,
                                                       const std::vector<std::string>& colunas, std::string& sql,
                                                       const TnParametros& fixos) const {
  const TnTabelaDef& def = TnDicionario::Instancia()->PegarTabela(tabela);
  TnParametros p;
  std::string nomes, valores;
  for (const std::string& coluna : colunas) {
    const TnColunaDef* col = def.Coluna(coluna);
    if (!col) continue;
    const bool codigoPessoa = IguaisSemCaixa(coluna, "CODIGOFUNCPESSOA");
    const std::string parametro =
        codigoPessoa ? std::string(nRuvFuncionarioInsSQL::kParamCodigoFuncContrPessoa) : "p" + col->nome;
    // A fixed value wins over the row's. It is matched by parameter name, so its key must be "p"
    // followed by the column's name as the dictionary writes it.
    if (const TnParametro* fixo = fixos.Procurar(parametro)) {
      p.Adicionar(parametro, fixo->valor);
    } else if (!codigoPessoa) {
      const std::string campo = IguaisSemCaixa(coluna, "NOMEFUNC") ? "NOMEFUNCGRAVA" : col->nome;
      // A column known neither to the delta nor to the screen's dataset has no source and is left
      // out.
      if (delta.IndiceCampo(campo) < 0 && !dm_.nClientDataSet().FindField(campo)) continue;
      TnParametros valor;
      dm_.Historicos().AtribuirParametro(valor, parametro, delta, campo, col->tipo.tipo);
      const TnParametro& v = valor.Nomeados().front();
      if (v.valor.EhNulo()) continue;
      p.Adicionar(parametro, v.valor);
    } else {
      // Added even when it is 0, so that the person's insert can fill in the new code afterwards
      // without changing the SQL.
      p.Adicionar(parametro, TnValor(InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CODIGOFUNCPESSOA"))));
    }
    // Each `continue` above comes before these two lines, which keeps names and placeholders equal
    // in number and order.
    nomes += (nomes.empty() ? "" : ", ") + col->nome;
    valores += (valores.empty() ? ":" : ", :") + parametro;
  }
  sql = "INSERT INTO " + def.nome + " (" + nomes + ") VALUES (" + valores + ")";
  return p;
}

// ---------------------------------------------------------------- after the contract

void TnGravacaoFuncionarioCompleto::GravarPeriodosAquisitivos(int tabelaFerias, const TnDelta& delta) {
  // A contract type without a vacation table has no periods to create.
  if (tabelaFerias <= 0) return;
  TnValor inicio = DoDelta(delta, "DATAINPERAQUIS");
  // A start typed on the screen takes precedence; otherwise the periods count from the date the
  // histories start.
  if (inicio.EhNulo()) inicio = dm_.Historicos().DataInicialHistorico(delta);
  InserirPeriodosAquisitivos(TnContextoHost::Atual().Conexao(), dm_.Historicos().EmpresaDoDelta(delta), dm_.Historicos().ContratoDoDelta(delta),
                             inicio.ComoData(), TnData::Hoje());
}

// Marks the worker's preliminary admission as taken over by this registration. It does nothing if
// that admission was excluded, or if there is no CPF to find it by.
void TnGravacaoFuncionarioCompleto::IntegrarCadastroPreliminar(int valor, const TnDelta& delta) {
  if (dm_.Estado().excluiuContratoPreliminar) return;
  const std::string cpf(ApararEspacos(DoDelta(delta, "CPFFUNC").ComoString()));
  if (cpf.empty()) return;
  // The CPF is looked up both as typed and as bare digits, for example "529.982.247-25" and
  // "52998224725". Only rows still at '0' change, so one already integrated keeps its value.
  TnContextoHost::Atual().Conexao().Executar(
      "UPDATE FUNCCONTRATOPRE SET INTEGRADOFUNCCONTRATO = :VALOR WHERE CODIGOEMPRESA = :CODIGOEMPRESA AND "
      "CPFFUNC IN (:CPFFUNC, :CPFDIGITOS) AND INTEGRADOFUNCCONTRATO = '0'",
      TnParametros{{"VALOR", std::to_string(valor)},
                   {"CODIGOEMPRESA", dm_.Historicos().EmpresaDoDelta(delta)},
                   {"CPFFUNC", cpf},
                   {"CPFDIGITOS", SomenteDigitos(cpf)}});
}

void TnGravacaoFuncionarioCompleto::RegistrarAdmissaoESocial(const TnDelta& delta) {
  TnContextoHost& contexto = TnContextoHost::Atual();
  ITnCamadaESocial& camada = CamadaESocial(contexto);
  const int empresa = dm_.Historicos().EmpresaDoDelta(delta);
  // Companies for which the event is not enabled save the contract without recording an operation.
  if (!camada.EventoHabilitado(empresa, "FUNCCONTRATO")) return;
  TnOperacaoESocial op;
  op.codigoEmpresa = empresa;
  op.tabela = "FUNCCONTRATO";
  // In eSocial, S-2200 is the admission of a worker with an employment bond and S-2300 the start
  // of one without, so the worker's category chooses the event. An empty category is tested as 0.
  op.evento = EhCategoriaSemVinculo(InteiroDMFuncionarioINSGravacao(DoDelta(delta, "CATEGESOCIAL"))) ? "S-2300" : "S-2200";
  op.tipoOperacao = kOperacaoInclusao;
  op.descricao = kDescricaoGravacaoRegistro;
  op.modulo = dm_.NomeClasse().empty() ? dm_.Nome() : dm_.NomeClasse();
  op.instancia = dm_.Nome();
  op.campos = CamposDoDelta(delta);
  op.chave = {{"CODIGOEMPRESA", TnValor(empresa)}, {"CODIGOFUNCCONTR", TnValor(dm_.Historicos().ContratoDoDelta(delta))}};
  camada.GravarOperacao(contexto.Conexao(), op);
}

void TnGravacaoFuncionarioCompleto::AtualizarModulosGravados(int codigoEmpresa) {
  // People are refreshed with 0 in place of a company, while contracts and the teacher modules
  // receive the company just saved.
  for (const char* classe : {"TnRuvDMFuncPessoa", "TnRuvDCFuncPessoa"}) AtualizarDM(classe, 0);
  for (const char* classe : {"TnRuvDMFuncContrato", "TnRuvDCFuncContrato"}) AtualizarDM(classe, codigoEmpresa);
  AtualizarModulosProfessor(codigoEmpresa);
}

// The list is empty because this unit's inserts are composed at run time from the dictionary and
// the row's filled fields.
std::vector<TnSQLDaUnidade> SQLsFuncionarioINSGravacao() { return {}; }

}  // namespace corvane
