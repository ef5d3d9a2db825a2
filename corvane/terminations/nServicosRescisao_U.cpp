#include "nServicosRescisao_U.h"

#include <string>

#include "nChecagensRescisao_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorOuVazio_U.h"
#include "platform/payroll/engine/nDadosRescisao_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr int kTipoComplementarOutrasVerbas = 4;
constexpr int kTipoComplementarDissidio = 5;
// TIPORECIBO of RECIBOFERIAS: normal, collective and absences.
constexpr int kReciboNormal = 1, kReciboColetiva = 2, kReciboFaltas = 4;
// TIPOFGTS of the FGTS debt of a collective agreement's calculation.
constexpr const char* kTipoFGTSDissidio = "5";
constexpr const char* kNomeWizardComplDissidio = "NRUVDMRESCISAOCOMPLDISSIDIOWizardAreaTrabalho";

// A vacation taken before its acquisition period started, in a period that
// starts after the notice ends.
constexpr const char* kTextoReciboAposAviso =
    "select R.DATAINICIAL from RECIBOFERIAS R where R.CODIGOEMPRESA = :E and R.CODIGOFUNCCONTR = :C and "
    "R.TIPORECIBO in (:Normal, :Coletiva) and R.DATAINICIAL > R.DATAINICIALFERIAS and R.DATAINICIAL > :Aviso";
constexpr const char* kTextoReciboFaltas =
    "select R.DATAINICIAL from RECIBOFERIAS R where R.CODIGOEMPRESA = :E and R.CODIGOFUNCCONTR = :C and "
    "R.DATAINICIAL = :Inicio and R.TIPORECIBO = :Faltas";
// The contract's instalments of a collective agreement homologated in the
// month, through the agreement's payment period.
constexpr const char* kTextoDissidioNoMes =
    "select D.CODIGOSINDDISSIDIO, D.DATAHOMOLOGACAO from SINDDISSIDIO D join PERIODOCALCULO P on "
    "P.CODIGOSINDDISSIDIOEMP = D.CODIGOSINDDISSIDIO join SINDDISSIDIOCALCULOPARC C on C.CODIGOEMPRESA = "
    "P.CODIGOEMPRESA and C.CODIGOSINDDISSIDIOEMP = D.CODIGOSINDDISSIDIO and C.CODIGOPERCALCULODISSIDIO = "
    "P.CODIGOPERCALCULO where P.CODIGOEMPRESA = :E and C.CODIGOFUNCCONTR = :C and D.DATAHOMOLOGACAO between :Inicio "
    "and :Fim order by D.DATAHOMOLOGACAO, D.CODIGOSINDDISSIDIO";
constexpr const char* kTextoDataPgtoDissidio =
    "select distinct P.DATAPGTO from PERIODOCALCULO P where P.CODIGOEMPRESA = :E and P.CODIGOSINDDISSIDIOEMP = :D "
    "and P.CODIGOTIPOCALC = 7 order by 1";

bool MesmoMesDe(TnData a, TnData b) { return !a.EhZero() && !b.EhZero() && a.InicioDoMes() == b.InicioDoMes(); }

}  // namespace

bool TnServicosRescisao::EhComplementarOutrasVerbas() const {
  return modulo_.TemLinha() && modulo_.Int("TIPORESCISAO") == kTipoComplementarOutrasVerbas;
}

bool TnServicosRescisao::EhComplementarDissidio() const {
  return modulo_.TemLinha() && modulo_.Int("TIPORESCISAO") == kTipoComplementarDissidio;
}

bool TnServicosRescisao::PagamentoNoMesDaRescisao() const {
  return MesmoMesDe(modulo_.Data("DATAPGTORESC"), modulo_.Data("DATARESC"));
}

bool TnServicosRescisao::EhComplDissidioWizard() const {
  const std::string nome = EmMaiusculas(modulo_.Cloud() || EhCloud() ? modulo_.NomeClasse() : modulo_.Nome());
  return nome.find(EmMaiusculas(kNomeWizardComplDissidio)) != std::string::npos;
}

bool TnServicosRescisao::EhInclusaoComplDissidio() const { return EhComplDissidioWizard() && modulo_.Inserindo(); }

// Another complementary termination of other items (commissions) of the
// contract paid in the row's payment month.
bool TnServicosRescisao::ExisteComplementarComissaoNoMes() {
  if (!EhComplementarOutrasVerbas()) return false;
  const int seq = modulo_.Int("COMPLEMENTAR");
  const TnData pagamento = modulo_.Data("DATAPGTORESC");
  for (const auto& [outra, linha] : modulo_.Checagens().SequenciasDoContrato())
    if (outra != seq && linha.tipoRescisao == kTipoComplementarOutrasVerbas && MesmoMesDe(linha.dataPgtoResc, pagamento))
      return true;
  return false;
}

// The notice ends on the termination date plus the indemnified days, or
// plus the days taken back when none is indemnified.
// Read from the row being applied while the undo or the effects run (the
// dataset may stand elsewhere then), else from the current row.
bool TnServicosRescisao::ExisteReciboAposAviso() {
  if (!modulo_.ValoresAplicados() && (!modulo_.TemLinha() || modulo_.Nulo("CODIGOFUNCCONTR") || modulo_.Nulo("DATARESC"))) return false;
  const TnValoresRescisao linha = modulo_.Linha();
  const TnData aviso = linha.dataResc.SomarDias(linha.diasAvInden >= 1 ? linha.diasAvInden : linha.diasAvReav);
  return !ExecutarSQL(kTextoReciboAposAviso, {{"E", linha.empresa},
                                              {"C", linha.contrato},
                                              {"Normal", kReciboNormal},
                                              {"Coletiva", kReciboColetiva},
                                              {"Aviso", aviso}})
              ->IsEmpty();
}

bool TnServicosRescisao::ExisteReciboFaltas(int empresa, int contrato, fw::TnData inicioPeriodo) {
  return !ExecutarSQL(kTextoReciboFaltas,
                      {{"E", empresa}, {"C", contrato}, {"Inicio", inicioPeriodo}, {"Faltas", kReciboFaltas}})
              ->IsEmpty();
}

// A normal termination in the month a collective agreement of the contract
// was homologated in, the agreement's FGTS not left owing.
bool TnServicosRescisao::TemDissidioNoMesDaRescisao() {
  if (!modulo_.TemLinha() || modulo_.Int("TIPORESCISAO") != 1 || modulo_.Nulo("DATARESC")) return false;
  const int empresa = modulo_.Int("CODIGOEMPRESA"), contrato = modulo_.Int("CODIGOFUNCCONTR");
  const TnData resc = modulo_.Data("DATARESC");
  auto dissidio = ExecutarSQL(kTextoDissidioNoMes,
                              {{"E", empresa}, {"C", contrato}, {"Inicio", resc.InicioDoMes()}, {"Fim", resc.FimDoMes()}});
  if (dissidio->IsEmpty()) return false;
  const TnData mes = DataOuVazia(dissidio->FieldByName("DATAHOMOLOGACAO").Valor()).InicioDoMes();
  return !payroll::ExisteDebitoFGTSSemQuitar(empresa, contrato, kTipoFGTSDissidio, mes);
}

TnData TnServicosRescisao::PegarDataPgtoDissidio() {
  if (!modulo_.TemLinha() || !modulo_.nClientDataSet().FindField("CODIGOSINDDISSIDIOEMP") || modulo_.Nulo("CODIGOSINDDISSIDIOEMP")) return {};
  auto datas = ExecutarSQL(kTextoDataPgtoDissidio, {{"E", modulo_.Int("CODIGOEMPRESA")}, {"D", modulo_.Int("CODIGOSINDDISSIDIOEMP")}});
  return datas->IsEmpty() ? TnData() : DataOuVazia(datas->Fields(0).Valor());
}

}  // namespace corvane
