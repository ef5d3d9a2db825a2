/*
 * Checks the module's current row field by field and stops at the first failure, which leaves as
 * an EnField naming the field to correct. The order matters: the one step that writes to the row
 * comes first, and later checks lean on dates that earlier ones have already refused when absent.
 * Small readers turn null fields into 0 or a zero date, so the checks compare plain values. Limits
 * that depend on other rows, such as the admission or the initial CAT, are queried at the moment
 * of the check.
 */
#include "nChecagensCATSST_U.h"

#include <string>

#include "nRegrasCATSST_U.h"
#include "platform/bookkeeping/nESocialCfg_U.h"
#include "platform/bookkeeping/nUtilDataFaseamentoeSocial_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nEmpresaSelecionada_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;
using namespace bookkeeping;

int TnChecagensCATSST::Inteiro(const char* campo) const {
  return InteiroOuZero(Ds().FieldByName(campo));
}

bool TnChecagensCATSST::Vazio(const char* campo) const {
  const TnField& f = Ds().FieldByName(campo);
  return f.EhNulo() || f.ComoString().empty();
}

TnData TnChecagensCATSST::Data(const char* campo) const {
  const TnField& f = Ds().FieldByName(campo);
  return f.EhNulo() ? TnData() : f.ComoData();
}

void TnChecagensCATSST::ValidarLinha() {
  NormalizarObito();
  ChecarUltimaSequencia();
  ChecarSequenciaETipo();
  ChecarDataCAT();
  ChecarDataAcidente();
  ChecarDataObito();
  ChecarEstadoExterior();
  ChecarUltimoDiaTrabalhado();
  ChecarDataAtendimento();
}

// Runs before the date checks so that a death date left behind by a flag now at "0" is cleared
// instead of being refused. A flag that is neither "0" nor "1" changes nothing. With a death, the
// treatment leave is forced to "0" whatever was entered.
void TnChecagensCATSST::NormalizarObito() {
  const std::string obito = Ds().FieldByName("HOUVEOBITO").ComoString();
  if (obito == "0" && !Vazio("DATAOBITO")) Ds().FieldByName("DATAOBITO").Clear();
  if (obito == "1") Ds().FieldByName("AFASTTRATAMENTO").DefinirValor(std::string("0"));
}

bool TnChecagensCATSST::EhUltimaSequencia() const {
  const TnData dataCat = Data("DATACAT");
  if (dataCat.EhZero()) return true;
  // With sequences 1 and 2 stored, sequence 1 answers false and 2 answers true. An accident with
  // no stored row gives 0 and counts as last.
  const int ultima = UltimaSequenciaCAT({Inteiro("CODIGOEMPRESA"), Inteiro("CODIGOFUNCCONTR"), dataCat, Inteiro("NUMEROACIDENTE")});
  return ultima == 0 || Inteiro("SEQ") == ultima;
}

void TnChecagensCATSST::ChecarUltimaSequencia() {
  // Applies to edits alone: an inserted sequence 3 differs from the stored maximum of 2 and would
  // otherwise be refused.
  if (Ds().State() != TnDataSetState::dsEdit) return;
  if (!EhUltimaSequencia()) throw EnField("CODIGOFUNCCONTR", kMsgCATEditarSequenciaSuperior);
}

void TnChecagensCATSST::ChecarSequenciaETipo() {
  const int seq = Inteiro("SEQ"), tipo = Inteiro("TIPOCAT");
  if (seq == 1 && tipo != kTipoCATInicial) throw EnField("TIPOCAT", kMsgCATSequencia1);
  if (seq != 1 && tipo == kTipoCATInicial) throw EnField("TIPOCAT", kMsgCATSequenciaOutra);
}

// On or after the admission, and covered by the company's phase of the SST
// events.
bool TnChecagensCATSST::AdmitidoEFaseamento(const TnData& data) const {
  // Refusing the zero date here makes both the CAT date and the initial accident date mandatory.
  if (data.EhZero()) return false;
  const int empresa = Inteiro("CODIGOEMPRESA");
  const TnValor admissao = PegarValorCampo("FUNCCONTRATO", "DATAADM", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
                                           {{"E", empresa}, {"C", Inteiro("CODIGOFUNCCONTR")}});
  // The admission day itself passes, and a contract without an admission date sets no lower limit.
  if (!admissao.EhNulo() && data < admissao.ComoData()) return false;
  return TneSocialUtil::EmpresaTemCFGeSocial(empresa) && EmpresaAtendeFaseamento(empresa, data, kTipoEventoSST);
}

void TnChecagensCATSST::ChecarDataCAT() {
  if (!AdmitidoEFaseamento(Data("DATACAT"))) throw EnField("DATACAT", kMsgCATDataInvalida);
}

void TnChecagensCATSST::ChecarDataAcidente() {
  // Later sequences may carry a date of their own in DATAAFAST, and it is not checked here.
  if (Inteiro("SEQ") != 1) return;
  const TnData acidente = Data("DATAAFAST");
  if (!AdmitidoEFaseamento(acidente) || acidente > TnData::Hoje())
    throw EnField("DATAAFAST", kMsgCATDataAcidenteInvalida);
}

void TnChecagensCATSST::ChecarDataObito() {
  if (Vazio("DATAOBITO")) return;
  const TnData obito = Data("DATAOBITO");
  // Both ends are accepted. DATACAT is present by now, since ChecarDataCAT has refused a row
  // without it.
  if (obito < Data("DATACAT") || obito > TnData::Hoje()) throw EnField("DATAOBITO", kMsgCATDataObito);
}

// A Brazilian state (ESTADOBRASIL 1, or a state not registered) is refused
// abroad.
void TnChecagensCATSST::ChecarEstadoExterior() {
  if (Inteiro("LOCALACID") != kLocalAcidExterior) return;
  const TnValor brasil = PegarValorCampo("ESTADO", "ESTADOBRASIL", "SIGLAESTADO = :U",
                                         {{"U", Ds().FieldByName("SIGLAESTADO").ComoString()}});
  if (brasil.EhNulo() || brasil.ComoString() == "1") throw EnField("SIGLAESTADO", kMsgCATEstadoExterior);
}

// The reopening's last day is compared with the CAT date of the initial CAT
// of this very accident (company, contract, CAT date and order, sequence 1).
void TnChecagensCATSST::ChecarUltimoDiaTrabalhado() {
  if (Vazio("ULTIMODIATRAB")) return;
  const TnData ultimo = Data("ULTIMODIATRAB");
  const int tipo = Inteiro("TIPOCAT");
  // The accident day itself is allowed: for an accident on 12 March, 12 March passes and 13 March
  // is refused.
  if (tipo == kTipoCATInicial && !Vazio("DATAAFAST") && ultimo > Data("DATAAFAST"))
    throw EnField("ULTIMODIATRAB", kMsgCATUltimoDiaAcidente);
  if (tipo == kTipoCATReabertura && TneSocialUtil::EhLeiauteSimplicado01_00_00_NT_06_2022(PegarEmpresaAtiva())) {
    const TnValor dataInicial = PegarValorCampo(
        "FUNCCATSST", "DATACAT",
        "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATACAT = :D AND NUMEROACIDENTE = :A AND SEQ = 1 AND TIPOCAT = 1",
        {{"E", Inteiro("CODIGOEMPRESA")}, {"C", Inteiro("CODIGOFUNCCONTR")}, {"D", Data("DATACAT")}, {"A", Inteiro("NUMEROACIDENTE")}});
    // The query returns the same CAT date it filters by, so what it adds is whether the initial
    // CAT exists; without one, no limit applies. The comparison is strict: for a CAT of 12 March,
    // 12 March is refused and 13 March passes.
    if (!dataInicial.EhNulo() && !(ultimo > dataInicial.ComoData()))
      throw EnField("ULTIMODIATRAB", kMsgCATUltimoDiaReabertura);
  }
  // Type 1 needs no such test: its last day cannot pass the accident date, which
  // ChecarDataAcidente has already held to today or earlier.
  if ((tipo == kTipoCATReabertura || tipo == kTipoCATObito) && ultimo > TnData::Hoje())
    throw EnField("ULTIMODIATRAB", kMsgCATUltimoDiaHoje);
  if (!Vazio("DATAOBITO") && ultimo > Data("DATAOBITO")) throw EnField("ULTIMODIATRAB", kMsgCATUltimoDiaObito);
}

void TnChecagensCATSST::ChecarDataAtendimento() {
  const TnData atendimento = Data("DATAATENDIMENTO");
  // The attendance date is mandatory, and both the accident day and today are accepted.
  if (atendimento.EhZero() || atendimento < Data("DATAAFAST") || atendimento > TnData::Hoje())
    throw EnField("DATAATENDIMENTO", kMsgCATDataAtendimento);
}

}  // namespace corvane
