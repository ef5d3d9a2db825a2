/*
 * Moves one staged admission into the final tables. PersistirDadosAdmissao checks the required
 * data, asks for confirmation, loads the cursors and then hands over to PersistirTabelas, which
 * holds the transaction. The steps share the row behind cdsAdmissao_, which the writers may change
 * as they run, so whatever is needed in its staged form is copied beforehand into
 * matriculaReservada_, contratoReservado_ and novaPessoa. The pay items are also read before the
 * transaction starts and are used in its last step.
 */
#include "nRuvPersistirDadosAdmissao_U.h"

#include <stdexcept>

#include "nRuvPersistirAdmissaoAbstract_U.h"
#include "nRuvPersistirAdmissaoFactory_U.h"
#include "nRuvPersistirDadosAdmissaoEnum_U.h"
#include "nRuvSQLCursoresAdmissao_U.h"
#include "platform/bookkeeping/nCadastroPreliminarESocial_U.h"
#include "platform/bookkeeping/nControleEventoS3000_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nSQLGenerator_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {

// Both ends of the range count, while 45 to 49 do not: 44 and 50 give true, 45 gives false.
bool TributadoNoExteriorAdmissao(int forma) { return (forma >= 40 && forma <= 44) || forma == 50; }

int InteiroCampoAdmissao(const TnClientDataSet& cds, const char* coluna) { return InteiroRascunho(cds.FieldByName(coluna).Valor()); }

std::unique_ptr<TnClientDataSet> EventosDaEmpresaAdmissao(int empresa, const char* exterior) {
  return ExecutarSQL(
      "SELECT E.CODIGOEVENTO, E.DATAINICIAL, E.CODIGOEMPRESA, E.STATUS, E.RATEIOTIPOAULA, E.IDETABRUBREXTERIOR "
      "FROM EVENTOEMP E WHERE E.STATUS = 1 AND E.CODIGOEMPRESA = :E AND E.IDETABRUBREXTERIOR = :X "
      "ORDER BY E.CODIGOEVENTO, E.DATAINICIAL",
      TnParametros{{"E", empresa}, {"X", exterior}});
}

}  // namespace

TnData TnPersistirDadosAdmissao::DataInicialEventoExterior() { return *TnData::LerBR("01/01/2025"); }

bool TnPersistirDadosAdmissao::MensagemPersistirAdmissao(int esperado) {
  return nMessageDlg(kPerguntaPersistirAdmissao, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) == esperado;
}

bool TnPersistirDadosAdmissao::PersistirDadosAdmissao() {
  // Runs before the question, so an admission that cannot be finished fails without asking
  // anything.
  ValidarDadosObrigatorios();
  // The conditions short-circuit, so the dialog opens only when this is neither an import nor the
  // cloud host. The argument 1 is the position of "Não", hence true here means refused, and the
  // return comes before any cursor or transaction is opened.
  if (!EhImportacao && !EhCloud() && MensagemPersistirAdmissao(1)) return false;
  CarregarCursores();
  PersistirTabelas();
  return true;
}

void TnPersistirDadosAdmissao::ValidarDadosObrigatorios() {
  const TnValor v = PegarValorCampo("DADOSOBRIGATORIOSADMISSAO", "CODIGOFUNCCONTR",
                                    "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                    TnParametros{{"E", CodigoEmpresa}, {"C", CodigoFuncContr}});
  // A contract code that reads as 0 is refused in the same way as missing data.
  if (InteiroRascunho(v) < 1) throw std::runtime_error(kMsgSemDadosObrigatoriosAdmissao);
}

void TnPersistirDadosAdmissao::CarregarCursores() {
  TParamsCursoresAdmissao p;
  p.valores = {TnValor(CodigoEmpresa), TnValor(CodigoFuncContr)};
  // cdsAdmissao_ does not own the row; it points at the data set handed back by cursorRascunho_, a
  // member of the same object.
  cdsAdmissao_ = &cursorRascunho_.CarregarCursorRascunho(p);
  if (cdsAdmissao_->IsEmpty()) throw std::runtime_error(kMsgSemDadosObrigatoriosAdmissao);
  // For other forms of taxation the two pay item lists are not loaded, and GravarEventosExterior
  // returns at once when eventosExterior_ is null.
  if (!TributadoNoExteriorAdmissao(InteiroCampoAdmissao(*cdsAdmissao_, "FRMTRIBUT"))) return;
  const int empresa = InteiroCampoAdmissao(*cdsAdmissao_, "CODIGOEMPRESA");
  // The member names can mislead: eventosExteriorImportados_ holds the abroad versions ("E") that
  // already exist, while eventosExterior_ holds the "N" rows that the new versions are copied
  // from.
  eventosExteriorImportados_ = EventosDaEmpresaAdmissao(empresa, "E");
  eventosExterior_ = EventosDaEmpresaAdmissao(empresa, "N");
}

std::unique_ptr<iPersistirDadosFactory> TnPersistirDadosAdmissao::CriarFabrica() { return TPersistirAdmissaoFactory::New(); }

void TnPersistirDadosAdmissao::PersistirTabelas() {
  TnClientDataSet& cds = *cdsAdmissao_;
  // Must be read before the writers run: MarcarPreliminarIntegrado reads the same column
  // afterwards and expects the new person's code there.
  const bool novaPessoa = InteiroCampoAdmissao(cds, "CODIGOFUNCPESSOA") == 0;
  // The keys the preliminary record was reserved under, before a writer moves them.
  matriculaReservada_ = cds.FieldByName("MATRICULAESOCIAL").ComoString();
  contratoReservado_ = InteiroCampoAdmissao(cds, "CODIGOFUNCCONTR");
  // One factory serves the whole chain, since it carries the flag from writer to writer.
  const auto fabrica = CriarFabrica();
  fabrica->SetarCDSAdmissao(cds);
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // Opened outside the try, so a failure to start does not lead to a rollback.
  conexao.StartTransaction(1);
  try {
    // The marking, the clean-up and the pay items come after the writers but before the commit, so
    // a failure in any of them also undoes the tables already written.
    for (TnPersistirDadosAdmissaoEn tabela : OrdemPersistenciaAdmissao()) fabrica->Persistir(tabela);
    MarcarPreliminarIntegrado(novaPessoa);
    ExcluirDadosRascunho();
    GravarEventosExterior();
    conexao.Commit(1);
  } catch (const std::exception& e) {
    conexao.RollBack(1);
    // Callers get a runtime_error with the same text whatever the original type was, so they can
    // rely only on the message.
    throw std::runtime_error(e.what());
  }
}

void TnPersistirDadosAdmissao::MarcarPreliminarIntegrado(bool novaPessoa) {
  using bookkeeping::TnRuveSocialGravarEventoS2190;
  TnClientDataSet& cds = *cdsAdmissao_;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  const int empresa = InteiroCampoAdmissao(cds, "CODIGOEMPRESA");
  const std::string cpf = cds.FieldByName("CPFFUNC").ComoString();
  const std::string matricula =
      TnRuveSocialGravarEventoS2190::TratarMatricula(empresa, matriculaReservada_);
  const int contrato = TnRuveSocialGravarEventoS2190::TratarContrato(empresa, contratoReservado_);
  // A preliminary event sent on the old layout carried no registration nor contract.
  const bool leiauteAntigo = bookkeeping::TneSocialUtil::EhLeiauteSimplicado01_00_00(empresa) &&
                             bookkeeping::TneSocialUtil::PreliminarEnviadoLeiauteAntigo(empresa, cpf);
  // On the old layout the record is looked for under "0" and 0 instead of the reserved keys. With
  // contract 9401 reserved, the row under contract 0 is the one marked.
  TnRuveSocialGravarEventoS2190::MarcarPreliminarIntegrado(conexao, empresa, cpf, leiauteAntigo ? "0" : matricula,
                                                           leiauteAntigo ? 0 : contrato);
  const int pessoa = InteiroCampoAdmissao(cds, "CODIGOFUNCPESSOA");
  // Goes on only if the person was created in this run: the code was 0 before the writers and is
  // positive now.
  if (!novaPessoa || pessoa <= 0) return;
  // Uses the reserved registration and contract even when the marking above used zeros, so the
  // person's code goes to the record under the reserved keys.
  const auto sql = TnSQLCursoresAdmissao::New()->SQLUpdateFuncContratoPreCodigoFuncPessoa(pessoa, empresa, cpf,
                                                                                         matricula, contrato);
  conexao.Executar(sql.sql, sql.parametros);
}

void TnPersistirDadosAdmissao::ExcluirDadosRascunho() {
  TnClientDataSet& cds = *cdsAdmissao_;
  const int empresa = InteiroCampoAdmissao(cds, "CODIGOEMPRESA");
  const std::string cpf = cds.FieldByName("CPFFUNC").ComoString();
  const TnData admissao = cds.FieldByName("DATAADM").ComoData();
  const auto sqls = TnSQLCursoresAdmissao::New();
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  // Asked before the deletes below, which remove the rows it looks for; TemDependenteRascunho
  // reports the answer afterwards.
  temDependenteRascunho_ = PegarTemRegistro(conexao, "DEPENDENTERASCUNHO", "CPFFUNC",
                                            "CODIGOEMPRESA = :E AND CPFFUNC = :CPF",
                                            TnParametros{{"E", empresa}, {"CPF", cpf}});
  // The staged rows stay under the contract the preliminary record reserved,
  // whatever code the contract writer took.
  const int reservado = contratoReservado_;
  // The keys differ by statement: the first three go by the reserved contract, the dependants also
  // by CPF, and the XML data by CPF and admission date.
  for (const TnSQLAdmissao& sql : {sqls->SQLExcluiObrigatorioAposPersistir(empresa, reservado),
                                   sqls->SQLExcluiNaoObrigatorioAposPersistir(empresa, reservado),
                                   sqls->SQLExcluiDependenteRascunhoKiv(empresa, reservado),
                                   sqls->SQLExcluiDependenteRascunho(empresa, cpf),
                                   sqls->SQLExcluiDadosXmlAdmissao(empresa, cpf, admissao)})
    conexao.Executar(sql.sql, sql.parametros);
}

void TnPersistirDadosAdmissao::GravarEventosExterior() {
  // Null means the worker is not taxed abroad; empty means the company has no active "N" pay items
  // to copy.
  if (!eventosExterior_ || eventosExterior_->IsEmpty()) return;
  TnDMConexao& conexao = TnContextoHost::Atual().Conexao();
  for (eventosExterior_->First(); !eventosExterior_->Eof(); eventosExterior_->Next()) {
    const TnValor evento = eventosExterior_->FieldByName("CODIGOEVENTO").Valor();
    // A pay item keeps one abroad version: any one counts.
    if (eventosExteriorImportados_ && eventosExteriorImportados_->Locate("CODIGOEVENTO", {evento})) continue;
    auto gerador = TnSQLGenerator::New("EVENTOEMP", TnSQLGenerator::kInsert);
    // Company, item code and RATEIOTIPOAULA come from the "N" row; the start date, STATUS 1 and
    // the "E" mark are fixed.
    gerador->Campo("CODIGOEMPRESA", eventosExterior_->FieldByName("CODIGOEMPRESA").Valor(), TnTipoCampo::SmallInt)
        .Campo("CODIGOEVENTO", evento, TnTipoCampo::SmallInt)
        .Campo("DATAINICIAL", TnValor(DataInicialEventoExterior()), TnTipoCampo::Date)
        .Campo("STATUS", TnValor(1), TnTipoCampo::SmallInt)
        .Campo("RATEIOTIPOAULA", eventosExterior_->FieldByName("RATEIOTIPOAULA").Valor(), TnTipoCampo::FixedChar)
        .Campo("IDETABRUBREXTERIOR", TnValor("E"), TnTipoCampo::String);
    conexao.Executar(gerador->SQL(), gerador->Parametros());
  }
}

}  // namespace corvane
