/*
 * Registers two modules over CHEQUE: one for editing, which relabels a field, adds a print action
 * and stamps each row's origin, and a listing with extra sort orders. Each takes its menu entry
 * and SQL from a constant, the listing's being derived from the other's.
 */
#include "nRuvDMCheque_U.h"

#include <cstdint>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvRRChequeUnibanco_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nRelatoriosPorNome_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosCheque{.categoria = menu::kCheques,
                                     .caption = "Cheques",
                                     .ordem = 10,
                                     .tabela = "CHEQUE",
                                     .sql = "SELECT T.* FROM CHEQUE T ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, "
                                            "T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA, T.NUMEROCHEQUE"};
// Starts from the facts above and replaces those named. NOMINAL must keep its alias after the
// cast, because the index and the label code below look it up by that name.
constexpr TnFatosClasse kFatosConsultaCheque = ConsultaDe(
    kFatosCheque,
    {.categoria = menu::kConsultaCheques,
     .caption = "Controle de Cheques",
     .ordem = 10,
     .direito = TnDireitoClasse::NaoControlado,
     .sql = "SELECT T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA, T.NUMEROCHEQUE, "
            "T.VALORCHEQUE, T.DATAEMISSAO, CAST(T.NOMINAL AS VARCHAR(50)) AS NOMINAL FROM CHEQUE T "
            "ORDER BY T.CODIGOEMPRESA, T.CODIGOESTAB, T.CODIGOBANCO, T.NUMEROAGENCIA, T.NUMEROCONTA, T.NUMEROCHEQUE"});

}  // namespace

void TnRuvDMCheque::DepoisConfigurar() {
  TnRuvDMCadBase::DepoisConfigurar();
  TnClientDataSet& ds = nClientDataSet();
  // Searching by index and ignoring case means that a missing DIGITOCONTA is passed over quietly.
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (IguaisSemCaixa(ds.Fields(i).Nome(), "DIGITOCONTA")) ds.Fields(i).DisplayLabel = "Dígito";
  // The row's cheque printed for filling, when that document is installed.
  report::CriarAcaoImprimir(*this, kNomeRelatorioChequeUnibanco, "ImprimirCheque", "Imprimir Cheque");
}

void TnRuvDMCheque::ConfigurarAutoValor(TnField* campo) {
  TnRuvDMCadBase::ConfigurarAutoValor(campo);
  TnClientDataSet& ds = nClientDataSet();
  // Runs after the base values, so the origin set here stands: 3 during an import, otherwise 2.
  // The value is written only while the row is being edited.
  if (ds.EmEdicao()) ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(Importacao() ? 3 : 2));
}

void TnRuvDCCheque::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  TnClientDataSet& ds = nClientDataSet();
  // The five account columns lead the order, so cheques stay grouped by account and the value
  // sorts only within one.
  ds.AddIndex("Valor", "CODIGOEMPRESA;CODIGOESTAB;CODIGOBANCO;NUMEROAGENCIA;NUMEROCONTA;VALORCHEQUE");
  ds.AddIndex("Emissão", "CODIGOEMPRESA;CODIGOESTAB;CODIGOBANCO;NUMEROAGENCIA;NUMEROCONTA;DATAEMISSAO");
  ds.AddIndex("Nominal", "CODIGOEMPRESA;CODIGOESTAB;CODIGOBANCO;NUMEROAGENCIA;NUMEROCONTA;NUMEROCHEQUE;NOMINAL");
}

void TnRuvDCCheque::DepoisConfigurar() {
  TnDMConsulta::DepoisConfigurar();
  CorrigirDisplayLabel("NOMINAL");
}

}  // namespace corvane

namespace nRuvDMCheque_U {
namespace {
// The facts sit in an unnamed namespace, which only this source can reach, so the registration has
// to stay beside them.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMCheque>(corvane::kFatosCheque),
                                   fw::Classe<corvane::TnRuvDCCheque>(corvane::kFatosConsultaCheque));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMCheque_U
