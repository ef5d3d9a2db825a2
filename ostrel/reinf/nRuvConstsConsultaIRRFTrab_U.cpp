/*
 * Builds the income-tax amounts of one person, setting a Tavirel value beside the eSocial or
 * EFD-Reinf one. Once the datasets are set, PegarGruposValores computes the groups through
 * CalcularGrupo, which builds criteria, puts them on a dataset as its filter and adds up the rows
 * left with SomarValores. The filter and cursor of those datasets are shared state, so a sum is
 * right only directly after its own filter is set. PegarSubGruposValores comes after
 * PegarGruposValores, because it reads FPodeGerar and FTemDecimo, which the groups leave behind.
 */
#include "nRuvConstsConsultaIRRFTrab_U.h"

#include <algorithm>

#include "nRuvSQLConsultaIRRFTrab_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValor_U.h"

namespace ostrel {

namespace {

// The S-5002 datasets carry the contract an identifier names.
void ExtrairCodigosDataSetIRRF(fw::TnClientDataSet& ds, int empresa, int padrao, const TAddLogProcesso& log) {
  // The code is written into the rows themselves because FiltrarPessoa later selects a worker's
  // rows by CODIGOFUNC.
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const int codigo = ExtrairCodigoPessoaIRRF(ds.FieldByName("IDEDMDEV").ComoString(),
                                               ds.FieldByName("CPF").ComoString(), empresa, padrao, log);
    ds.Edit();
    ds.FieldByName("CODIGOFUNC").DefinirValor(fw::TnValor(codigo));
    ds.Post();
  }
}

// Fields come first, then CreateDataSet, then the rows, which need the structure in place. The
// copy has its own filter and cursor, so the sums made here leave the caller's dataset as it was.
std::unique_ptr<fw::TnClientDataSet> CopiaIRRF(const fw::TnClientDataSet& fonte) {
  auto copia = std::make_unique<fw::TnClientDataSet>();
  for (int i = 0; i < fonte.FieldCount(); ++i) copia->AdicionarCampo(fonte.Fields(i).Nome(), fonte.Fields(i).Tipo());
  copia->CreateDataSet();
  copia->CarregarLinhasDe(fonte);
  copia->First();
  return copia;
}

// An amount of a row as currency (four places).
fw::TnDecimal ValorCampoIRRF(const fw::TnField& campo) {
  // A null amount counts as zero. A floating one becomes a four-place decimal before it is added,
  // which keeps binary fractions from piling up in the total.
  if (campo.EhNulo()) return fw::TnDecimal();
  if (campo.DataType() == fw::TnTipoCampo::Float) return fw::TnDecimal::DeDouble(campo.ComoDouble(), 4);
  return campo.ComoDecimal();
}

// A missing field and a null one both give 0, so SomarValores can ask for INCIDENCIA and
// TIPOEVENTO whatever dataset it is given.
int InteiroCampoIRRF(const fw::TnClientDataSet& ds, std::string_view nome) {
  const fw::TnField* campo = ds.FindField(nome);
  return campo == nullptr || campo->EhNulo() ? 0 : campo->Valor().ComoInteger();
}

std::string TextoCampoIRRF(const fw::TnClientDataSet& ds, std::string_view nome) {
  const fw::TnField* campo = ds.FindField(nome);
  return campo == nullptr ? std::string() : campo->ComoString();
}

// Structures summed by position 17 of CalcularGrupo: this list is looked up in the payroll items,
// the next one in the vacation receipts.
const std::vector<std::string> kEstruturasPlanoFolhaIRRF{"97.09.01", "97.09.02", "97.09.03"};
const std::vector<std::string> kEstruturasPlanoFeriasIRRF{"97.09.04", "97.09.05", "97.09.06"};

}  // namespace

TnDadosValoresContainer::TnDadosValoresContainer() = default;
TnDadosValoresContainer::~TnDadosValoresContainer() = default;

// The callback is optional; without one the messages are dropped and the calculation runs the
// same.
void TnDadosValoresContainer::Log(const std::string& mensagem) const {
  if (FTAddLogProcesso) FTAddLogProcesso(mensagem);
}

// Ownership passes to the container, and the dataset held before is destroyed, so references to it
// must not be kept across this call.
void TnDadosValoresContainer::SetarDataSetBaseeSocial(std::unique_ptr<fw::TnClientDataSet> dataSet) {
  FDataSetBaseeSocial = std::move(dataSet);
}
void TnDadosValoresContainer::SetarCdsBaseEFDReinfXMLRetorno(std::unique_ptr<fw::TnClientDataSet> dataSet) {
  FCdsBaseEFDReinfXMLRetorno = std::move(dataSet);
}
void TnDadosValoresContainer::SetarCdsBaseEFDReinfXMLEnvio(std::unique_ptr<fw::TnClientDataSet> dataSet) {
  FCdsBaseEFDReinfXMLEnvio = std::move(dataSet);
}
// A dataset given here is used in place of the query of PegarCdsReciboFerias. A null pointer makes
// the next access run that query. The two setters below work the same way with their own queries.
void TnDadosValoresContainer::SetarCdsReciboFerias(std::unique_ptr<fw::TnClientDataSet> dataSet) {
  FCdsReciboFerias = std::move(dataSet);
}
void TnDadosValoresContainer::SetarCdsDedDepen5002(std::unique_ptr<fw::TnClientDataSet> dataSet) {
  FCdsDedDepen5002 = std::move(dataSet);
}
void TnDadosValoresContainer::SetarCdsPlanoSaude5002(std::unique_ptr<fw::TnClientDataSet> dataSet) {
  FCdsPlanoSaude5002 = std::move(dataSet);
}

// The caller keeps its dataset. Changes made to it afterwards are not seen here until it is set
// again.
void TnDadosValoresContainer::SetarDataSetBaseTavirel(const fw::TnClientDataSet& dataSet) {
  FDataSetBaseTavirel = CopiaIRRF(dataSet);
}
void TnDadosValoresContainer::SetarCdsBaseEFDReinfTavirel(const fw::TnClientDataSet& dataSet) {
  FCdsBaseEFDReinfTavirel = CopiaIRRF(dataSet);
}

// ---------------------------------------------------------------- auxiliary datasets

std::unique_ptr<fw::TnClientDataSet> TnDadosValoresContainer::CarregarAuxiliar(const std::string& sql) const {
  // Without parameters the query still runs, with company 0 and a default date.
  const int empresa = FParametros ? FParametros->CodigoEmpresa() : 0;
  const fw::TnData compet = FParametros ? FParametros->Compet() : fw::TnData();
  return fw::ExecutarSQL(sql, ParametrosConsultaIRRF(empresa, compet));
}

// The query runs only while the pointer is empty. The test does not look at the company or the
// date the rows were read for, so rows already held are returned as they are.
fw::TnClientDataSet& TnDadosValoresContainer::PegarCdsReciboFerias() {
  if (!FCdsReciboFerias) FCdsReciboFerias = CarregarAuxiliar(TnRuvSQLConsultaIRRFTrab::New()->PegarSQLDadosReciboFerias());
  return *FCdsReciboFerias;
}
fw::TnClientDataSet& TnDadosValoresContainer::PegarCdsDedDepen5002() {
  if (!FCdsDedDepen5002) FCdsDedDepen5002 = CarregarAuxiliar(TnRuvSQLConsultaIRRFTrab::New()->PegarSQLDadosDedDepen5002());
  return *FCdsDedDepen5002;
}
fw::TnClientDataSet& TnDadosValoresContainer::PegarCdsPlanoSaude5002() {
  if (!FCdsPlanoSaude5002)
    FCdsPlanoSaude5002 = CarregarAuxiliar(TnRuvSQLConsultaIRRFTrab::New()->PegarSQLDadosPlanoSaude5002());
  return *FCdsPlanoSaude5002;
}

// Has to run before a worker's S-5002 amounts are summed, since their filter compares CODIGOFUNC.
// The two auxiliary datasets are loaded here if they are not yet held, while the main one has no
// query of its own and is passed over when absent.
void TnDadosValoresContainer::ExtrairCodigosPessoaCds5002() {
  const int empresa = FParametros ? FParametros->CodigoEmpresa() : 0;
  if (FDataSetBaseeSocial) ExtrairCodigosDataSetIRRF(*FDataSetBaseeSocial, empresa, FCodigoPessoa, FTAddLogProcesso);
  ExtrairCodigosDataSetIRRF(PegarCdsDedDepen5002(), empresa, FCodigoPessoa, FTAddLogProcesso);
  ExtrairCodigosDataSetIRRF(PegarCdsPlanoSaude5002(), empresa, FCodigoPessoa, FTAddLogProcesso);
}

// ---------------------------------------------------------------- criteria

void TnDadosValoresContainer::FiltrarPessoa(const std::string& criterio, fw::TnClientDataSet& ds) const {
  // Filtering is switched off while the text is replaced and on again at the end, so the new
  // criterion takes the place of the former one instead of adding to it.
  ds.SetFiltered(false);
  std::string filtro = fw::ValorParaFiltro("CPF", fw::TnValor(FCPFPessoa));
  // One CPF may have several contracts, so a worker's rows are narrowed to the contract as well;
  // other people are selected by CPF alone.
  if (Trabalhador()) filtro += " AND " + fw::ValorParaFiltro("CODIGOFUNC", fw::TnValor(FCodigoPessoa));
  // The joining AND is added here, so a criterion must start without one. A blank criterion leaves
  // just the person's conditions.
  if (!fw::ApararEspacos(criterio).empty()) filtro += " AND " + criterio;
  ds.SetFilter(filtro);
  ds.SetFiltered(true);
}

std::string TnDadosValoresContainer::FiltroReceita() const {
  return fw::ValorParaFiltro("CODIGORECEITA", fw::TnValor(FCodigoReceita));
}

// The codes are joined with semicolons for FilterInterval: {11, 13} becomes "11;13". comE asks for
// a leading AND, needed when the text follows another condition.
std::string TnDadosValoresContainer::FiltroIncidencias(const std::vector<int>& codigos, bool comE) {
  std::string lista;
  for (int c : codigos) lista += (lista.empty() ? "" : ";") + std::to_string(c);
  return " " + fw::FilterInterval("INCIDENCIA", lista, comE, fw::kInclusaoInteiro);
}

std::string TnDadosValoresContainer::FiltroEstruturas(const std::vector<std::string>& codigos, bool comE) {
  std::string lista;
  for (const std::string& c : codigos) lista += (lista.empty() ? "" : ";") + c;
  return " " + fw::FilterInterval("ESTRUTURA", lista, comE, fw::kInclusaoTexto);
}

namespace {
// With {5, 7} and comE true the text is " AND  NOT TIPOEVENTO IN (5 , 7) ". Without comE it can
// open a criterion or stand inside parentheses.
std::string TiposForaIRRF(std::initializer_list<int> tipos, bool comE) {
  std::string lista;
  for (int t : tipos) lista += (lista.empty() ? "" : " , ") + std::to_string(t);
  return std::string(comE ? " AND " : "") + " NOT TIPOEVENTO IN (" + lista + ") ";
}
}  // namespace

std::string TnDadosValoresContainer::FiltroTiposEvento(bool comE) { return TiposForaIRRF({4, 5, 6, 7}, comE); }
std::string TnDadosValoresContainer::FiltroTiposEventoTerceiro() { return TiposForaIRRF({5, 7}, true); }
std::string TnDadosValoresContainer::FiltroTiposEventoIsento() { return TiposForaIRRF({1, 5, 7}, true); }

// Carries its own AND, so it can only follow another condition. For people who are not workers it
// is empty and events of 5000 and above stay in.
std::string TnDadosValoresContainer::FiltroEventoFolha() const {
  return Trabalhador() ? " AND EVENTO < 5000 " : "";
}

void TnDadosValoresContainer::FiltrarTipoCalculo(fw::TnClientDataSet& ds) const {
  // Extends the filter already on the dataset, so FiltrarPessoa must come first. A lone row is
  // kept whatever its calculation type; from two rows on, only those of the monthly type remain.
  if (ds.RecordCount() <= 1) return;
  const std::string filtro = ds.Filter() + " AND TIPOCALCULO = " + std::to_string(kTipoCalculoMensalIRRF);
  ds.SetFiltered(false);
  ds.SetFilter(filtro);
  ds.SetFiltered(true);
}

std::string TnDadosValoresContainer::FiltroEFDReinf(bool comReceita) const {
  std::string filtro = fw::ValorParaFiltro("INSCRFEDERAL", fw::TnValor(FCPFPessoa)) + "\n AND " +
                       fw::ValorParaFiltro("CODIGONATUREZARENDIMENTO", fw::TnValor(FCodigoNaturezaRendimento));
  if (comReceita) {
    // A blank revenue code selects the rows whose code is null, since comparing with an empty text
    // would not match them.
    const std::string receita(fw::ApararEspacos(FCodigoReceita));
    filtro += receita.empty() ? " and CODIGORECEITA is null" : "\n AND " + FiltroReceita();
  }
  return filtro;
}

void TnDadosValoresContainer::AplicarFiltro(fw::TnClientDataSet& ds, const std::string& filtro) {
  // An empty filter leaves the dataset with the filter it had, not unfiltered.
  if (filtro.empty()) return;
  ds.SetFiltered(false);
  ds.SetFilter(filtro);
  ds.SetFiltered(true);
}

fw::TnDecimal TnDadosValoresContainer::SomarValores(std::string_view coluna, fw::TnClientDataSet& ds) const {
  fw::TnDecimal total;
  for (ds.First(); !ds.Eof(); ds.Next()) {
    const fw::TnDecimal valor = ValorCampoIRRF(ds.FieldByName(coluna));
    // The sign decides what a row does: above zero it is added, below zero subtracted, and at zero
    // skipped. Rows of 100, 30 and 5 with signs 1, -1 and 0 give 70, which then goes through
    // TotalIRRF. A beneficiary's rows are added without looking at incidence, event type or
    // structure.
    const int sinal = FTipoPessoa == TnTipoPessoa::tpBeneficiario
                          ? 1
                          : SinalLinhaIRRF(FTipoPessoa, coluna, FCodigoReceita, InteiroCampoIRRF(ds, "INCIDENCIA"),
                                           InteiroCampoIRRF(ds, "TIPOEVENTO"), TextoCampoIRRF(ds, "ESTRUTURA"));
    if (sinal > 0) total = total + valor;
    if (sinal < 0) total = total - valor;
  }
  return TotalIRRF(FTipoPessoa, coluna, total);
}

// ---------------------------------------------------------------- sums of a criterion

std::string TnDadosValoresContainer::CriterioIncidencias(const std::vector<int>& codigos, bool tipos) const {
  // The incidences open the criterion without an AND because FiltrarPessoa supplies it; the parts
  // after them bring their own.
  return FiltroIncidencias(codigos, false) + (tipos ? FiltroTiposEvento(true) : "") + FiltroEventoFolha();
}

fw::TnDecimal TnDadosValoresContainer::SomarItens(const std::string& criterio) const {
  // With no base dataset the Tavirel side is zero, not an error.
  if (!FDataSetBaseTavirel) return fw::TnDecimal();
  FiltrarPessoa(criterio, *FDataSetBaseTavirel);
  return SomarValores("VALORTAVIREL", *FDataSetBaseTavirel);
}

fw::TnDecimal TnDadosValoresContainer::SomarFerias(const std::string& criterio) {
  // Vacation receipts count for workers only. Leaving here also avoids loading the dataset for
  // other people.
  if (!Trabalhador()) return fw::TnDecimal();
  fw::TnClientDataSet& ferias = PegarCdsReciboFerias();
  FiltrarPessoa(criterio, ferias);
  return SomarValores("VALORTAVIREL", ferias);
}

fw::TnDecimal TnDadosValoresContainer::SomarS5002(const std::vector<int>& codigos) const {
  if (!FDataSetBaseeSocial) return fw::TnDecimal();
  // The S-5002 rows are also split by revenue code, which the Tavirel criteria do not test. Here
  // the incidences follow another condition, hence the true.
  FiltrarPessoa(FiltroReceita() + FiltroIncidencias(codigos, true), *FDataSetBaseeSocial);
  return SomarValores("VALORESOCIAL", *FDataSetBaseeSocial);
}

// ---------------------------------------------------------------- groups

int TnDadosValoresContainer::AdicionarOrdem() {
  Log("AdicionarOrdem");
  // The withheld tax's number is reserved, so the counter steps over it: after 6 comes 8, not 7.
  if (++FContadorOrdem == kOrdemImpostoRetidoIRRF) ++FContadorOrdem;
  Log("AdicionarOrdem - Result: " + std::to_string(FContadorOrdem));
  return FContadorOrdem;
}

TnDadoValor TnDadosValoresContainer::NovoValor(const TnGrupoIRRF& grupo) {
  TnDadoValor valor;
  valor.SetEscrituracao(FEscrituracao);
  // The tax takes its fixed number whatever the counter holds, and leaves the counter standing
  // there. That is why AlimentarGrupos sets it back to 0 before numbering the other groups.
  if (grupo.ordem == kOrdemImpostoRetidoIRRF) {
    // The counter stands at 7 for the withheld tax.
    Log("AdicionarOrdem");
    FContadorOrdem = kOrdemImpostoRetidoIRRF;
    Log("AdicionarOrdem - Result: " + std::to_string(FContadorOrdem));
    valor.SetOrdem(FContadorOrdem);
  } else {
    valor.SetOrdem(AdicionarOrdem());
  }
  valor.SetGrupo(grupo.grupo);
  valor.SetDescrValor(grupo.descricao);
  return valor;
}

// Looks at the first row of the current filter only, so the caller must have filtered the dataset
// for the person before. It also moves the cursor, which does no harm because SomarValores starts
// again from the first row.
bool TnDadosValoresContainer::DividendoComBase() const {
  if (FCodigoNaturezaRendimento != 12001 || !FCdsBaseEFDReinfTavirel) return false;
  FCdsBaseEFDReinfTavirel->First();
  if (FCdsBaseEFDReinfTavirel->Eof()) return false;
  return FCdsBaseEFDReinfTavirel->FieldByName("VALORBASECALCULOTAVIREL").ComoDouble() > 0;
}

// "Rendimentos Tributáveis" (base) and "Imposto Retido" of the EFD-Reinf side.
void TnDadosValoresContainer::CalcularEFDReinf(bool base, TnDadoValor& valor) {
  // Leaving early, here or below, keeps the amounts as NovoValor made them.
  if (fw::ApararEspacos(FCodigoReceita).empty() || !FCdsBaseEFDReinfTavirel || !FCdsBaseEFDReinfXMLRetorno) return;
  AplicarFiltro(*FCdsBaseEFDReinfTavirel, FiltroEFDReinf(true));
  AplicarFiltro(*FCdsBaseEFDReinfXMLRetorno, FiltroEFDReinf(true));
  const int ano = FParametros ? FParametros->Compet().Ano() : 0;
  // A 12001 dividend with a base above zero belongs to one place per year: up to 2025 to
  // CalcularDividendos, from 2026 to this method. With a base of 1000, 2025 returns here and 2026
  // goes on to the sums. Missing parameters give year 0, which follows the earlier rule. Both year
  // tests must change together, or the dividend would be counted twice or not at all.
  if (ano <= 2025 && DividendoComBase()) return;
  valor.SetValorTavirel(SomarValores(base ? "VALORBASECALCULOTAVIREL" : "VALORTAVIREL", *FCdsBaseEFDReinfTavirel));
  valor.SetValoreSocial(SomarValores(base ? "VALORBASECALCULOEFDREINF" : "VALOREFDREINF", *FCdsBaseEFDReinfXMLRetorno));
}

// Dividends of nature 12001 (order 13: classification outside 1-4, order
// 14 the ME/EPP classifications 1-4).
void TnDadosValoresContainer::CalcularDividendos(bool meepp, TnDadoValor& valor) {
  // Classification 3 fills the ME/EPP group and leaves the other untouched; 0 or 5 does the
  // reverse. So at most one of the two groups gets amounts for a person.
  const bool classifMEEPP = FClassifTrib >= 1 && FClassifTrib <= 4;
  if (FEscrituracao != 2 || FCodigoNaturezaRendimento != 12001 || classifMEEPP != meepp) return;
  if (!FCdsBaseEFDReinfTavirel || !FCdsBaseEFDReinfXMLEnvio) return;
  AplicarFiltro(*FCdsBaseEFDReinfTavirel, FiltroEFDReinf(true));
  // The sent XML rows are matched by person and nature alone, without the revenue code that the
  // Tavirel rows are matched by.
  AplicarFiltro(*FCdsBaseEFDReinfXMLEnvio, FiltroEFDReinf(false));
  const int ano = FParametros ? FParametros->Compet().Ano() : 0;
  if (ano >= 2026 && DividendoComBase()) return;
  valor.SetValorTavirel(SomarValores("VALORTAVIREL", *FCdsBaseEFDReinfTavirel));
  valor.SetValoreSocial(SomarValores("VALOREFDREINF", *FCdsBaseEFDReinfXMLEnvio));
}

// The amounts of group `indice` of GruposIRRF().
void TnDadosValoresContainer::CalcularGrupo(std::size_t indice, TnDadoValor& valor) {
  // Vacation sums are zero for anyone but a worker, so the cases below can add itens and ferias
  // without testing the type of person.
  const auto itens = [&](const std::vector<int>& inc, bool tipos) { return SomarItens(CriterioIncidencias(inc, tipos)); };
  const auto ferias = [&](const std::vector<int>& inc, bool tipos) { return SomarFerias(CriterioIncidencias(inc, tipos)); };
  const auto definir = [&](const fw::TnDecimal& tavirel, const fw::TnDecimal& esocial) {
    valor.SetValorTavirel(tavirel);
    valor.SetValoreSocial(esocial);
  };
  // The cases are positions in GruposIRRF() counted from 1, not the order numbers shown. Inserting
  // or moving a group there shifts the cases here. Positions 1, 8, 13 and 14 come first because
  // they also serve the EFD-Reinf side.
  switch (indice + 1) {
    case 1:  // Rendimentos Tributáveis
      if (FEscrituracao != 1) return CalcularEFDReinf(true, valor);
      if (Trabalhador()) return definir(itens({11, 13}, true) + ferias({13}, true), SomarS5002({11, 13}));
      // Only event types 5 and 7 are left out here, so types 4 and 6, which a worker's criterion
      // drops, count for other people.
      return definir(SomarItens(FiltroIncidencias({11, 13}, false) + FiltroTiposEventoTerceiro()), SomarS5002({11, 13}));
    case 8:  // Imposto Retido
      if (FEscrituracao != 1) return CalcularEFDReinf(false, valor);
      return definir(itens({31}, true) + ferias({33}, true), SomarS5002({31, 33}));
    case 13:
      return CalcularDividendos(false, valor);
    case 14:
      return CalcularDividendos(true, valor);
    case 3:
    case 16:
    case 21:
      return;
    default:
      break;
  }
  // From here on the groups exist on the eSocial side alone; otherwise their amounts stay as
  // NovoValor made them.
  if (!LadoESocial()) return;
  switch (indice + 1) {
    case 2:
      return definir(itens({41}, true) + ferias({43}, true), SomarS5002({41, 43}));
    case 4:
      return definir(itens({46}, false) + ferias({48}, false), SomarS5002({46, 48}));
    case 5:
      return definir(itens({61}, false) + ferias({66}, false), SomarS5002({61, 66}));
    case 6: {
      fw::TnDecimal tavirel;
      if (FDataSetBaseTavirel) {
        FiltrarPessoa(FiltroEstruturas({"98.07.01"}, false), *FDataSetBaseTavirel);
        // Must follow FiltrarPessoa directly, as it adds to that filter. It keeps the dependants'
        // deduction from being summed once per calculation type when several rows are found.
        FiltrarTipoCalculo(*FDataSetBaseTavirel);
        tavirel = SomarValores("VALORTAVIREL", *FDataSetBaseTavirel);
      }
      fw::TnClientDataSet& dep = PegarCdsDedDepen5002();
      // The S-5002 side comes from the dependants' dataset and its VALORDEP column, limited to
      // monthly income; the 13th salary's part is taken in AlimentarSubGrupos.
      FiltrarPessoa(FiltroReceita() + " AND TPREND = " + std::to_string(kTipoRendaMensalIRRF), dep);
      return definir(tavirel, SomarValores("VALORDEP", dep));
    }
    case 7:
      return definir(itens({51, 53}, true) + ferias({53}, true), SomarS5002({51, 53}));
    case 9:
      return definir(itens({72}, true), SomarS5002({72}));
    case 10:
      return definir(itens({73}, true), SomarS5002({73}));
    case 11:
      // The parentheses keep the OR inside the incidence test: a row of incidence 74 counts if its
      // event type is not 4 to 7, or if its structure is 98.01.07 whatever the type. Without them
      // the OR would let in rows of other people.
      return definir(SomarItens(FiltroIncidencias({74}, false) + " AND ( " + FiltroTiposEvento(false) + " OR " +
                                FiltroEstruturas({"98.01.07"}, false) + " ) " + FiltroEventoFolha()),
                     SomarS5002({74}));
    case 12:
      if (!Trabalhador()) return definir(fw::TnDecimal(), fw::TnDecimal());
      return definir(itens({75}, true) + ferias({75}, true), SomarS5002({75}));
    case 15: {
      if (Trabalhador()) return definir(itens({79}, true), SomarS5002({79, 701}));
      fw::TnDecimal outros = SomarItens(FiltroIncidencias({79, 11}, false) + FiltroTiposEventoIsento());
      // A negative total is shown by its size: -250 becomes 250. Only the total is turned, after
      // the signs of the rows have been applied.
      if (outros < fw::TnDecimal()) outros = fw::TnDecimal() - outros;
      return definir(outros, SomarS5002({79, 701}));
    }
    case 17: {
      // Plans are found by structure instead of incidence, and the payroll and vacation lists are
      // each applied to their own dataset.
      const fw::TnDecimal tavirel =
          SomarItens(FiltroEstruturas(kEstruturasPlanoFolhaIRRF, false) + FiltroTiposEvento(true) + FiltroEventoFolha()) +
          SomarFerias(FiltroEstruturas(kEstruturasPlanoFeriasIRRF, false) + FiltroTiposEvento(true) + FiltroEventoFolha());
      fw::TnClientDataSet& planos = PegarCdsPlanoSaude5002();
      FiltrarPessoa(FiltroReceita(), planos);
      return definir(tavirel, SomarValores("VALORESOCIAL", planos));
    }
    case 18: {
      const fw::TnDecimal decimo = itens({12}, true);
      // Kept for AlimentarSubGrupos, which shows the Tavirel dependants' deduction of the 13th
      // salary only when this amount is above zero.
      FTemDecimo = decimo > fw::TnDecimal();
      return definir(decimo, SomarS5002({12}));
    }
    case 19:
      return definir(itens({32}, true), SomarS5002({32}));
    case 20:
      return definir(itens({14, 34}, true), SomarS5002({14, 34}));
    default:
      return;
  }
}

// The reference returned is to the member list, which the next call clears and fills again; copy
// it to keep the values. An empty list means the person was ruled out by the listing option.
const std::vector<TnDadoValor>& TnDadosValoresContainer::PegarGruposValores() {
  Log("PegarGruposValores");
  if (!FGruposValores.empty()) {
    Log("PegarGruposValores Assigned");
    Log("PegarGruposValores - FreeAndNil");
  }
  FGruposValores.clear();
  Log("FGruposValores := TList<TnDadoValor>.Create;");
  AlimentarGrupos();
  return FGruposValores;
}

void TnDadosValoresContainer::AlimentarGrupos() {
  FPodeGerar = true;
  Log("Alimentar Grupos");
  const std::vector<TnGrupoIRRF>& grupos = GruposIRRF();
  // GruposIRRF() must contain a group with this order, since the position found is used as an
  // index right away.
  const std::size_t indiceImposto =
      std::find_if(grupos.begin(), grupos.end(), [](const TnGrupoIRRF& g) { return g.ordem == kOrdemImpostoRetidoIRRF; }) -
      grupos.begin();
  Log("APegarImpostoRetido := PegarImpostoRetido");
  // The tax is computed ahead of the others so that a person without any can be dropped before the
  // remaining sums are made.
  TnDadoValor imposto = NovoValor(grupos[indiceImposto]);
  CalcularGrupo(indiceImposto, imposto);
  Log("ConferirDivergenciaSomenteComIR");
  const int listar = FParametros ? FParametros->Listar() : kListarIRRFTodos;
  // The two sides are added, so tax on either one is enough: 0 and 80 pass, 0 and 0 do not.
  if (listar == kListarIRRFComDesconto && !(imposto.ValorTavirel() + imposto.ValoreSocial() > fw::TnDecimal())) {
    FPodeGerar = false;
    return;
  }
  // Computing the tax left the counter at 7. From 0 the groups get 1 to 6, then 8 onwards; with
  // the tax in position 8, the group in position 7 shows order 8 and the tax order 7.
  FContadorOrdem = 0;
  Log("");
  std::vector<TnDadoValor> valores(grupos.size());
  bool divergente = false;
  for (std::size_t i = 0; i < grupos.size(); ++i) {
    if (i == indiceImposto) {
      // The value computed above goes back to its place in the list, and the counter does not move
      // for it.
      valores[i] = imposto;
      continue;
    }
    Log(grupos[i].rotina);
    valores[i] = NovoValor(grupos[i]);
    CalcularGrupo(i, valores[i]);
    if (valores[i].ValorTavirel() != valores[i].ValoreSocial()) divergente = true;
  }
  if (listar == kListarIRRFDivergencia && !divergente) {
    FPodeGerar = false;
    return;
  }
  // Tested after the loop, so the simplified query still goes through the divergence test above
  // although it returns the tax alone.
  if (FParametros && FParametros->Consulta() == kConsultaIRRFSimplificada) {
    FGruposValores.push_back(imposto);
    return;
  }
  for (std::size_t i = 0; i < grupos.size(); ++i) {
    Log(LinhaLogGrupoIRRF(grupos[i].rotina));
    FGruposValores.push_back(valores[i]);
  }
}

// Call it after PegarGruposValores for the same person, or the flags it reads belong to an earlier
// calculation. The returned list is likewise replaced by the next call.
const std::vector<TnDadoValor>& TnDadosValoresContainer::PegarSubGruposValores() {
  FSubGruposValores.clear();
  AlimentarSubGrupos();
  return FSubGruposValores;
}

void TnDadosValoresContainer::AlimentarSubGrupos() {
  // The list stays empty when the person was ruled out or the query is simplified.
  if (!FPodeGerar || (FParametros && FParametros->Consulta() == kConsultaIRRFSimplificada)) return;
  const auto itens = [&](const std::vector<int>& inc, bool tipos) { return SomarItens(CriterioIncidencias(inc, tipos)); };
  const char* descricoes[] = {"Previdência Oficial", "Previdência Complementar", "Previdência Privada",
                              "FAPI",                "Dependentes",              "Pensão Alimentícia"};
  int subOrdem = 0;
  // The position in descricoes is the sub-order the switch tests, so reordering the texts would
  // put amounts under the wrong name. Rows are added even when no amount is set, so the layout
  // keeps its six lines.
  for (const char* descricao : descricoes) {
    TnDadoValor valor;
    valor.SetEscrituracao(FEscrituracao);
    valor.SetOrdem(21);
    valor.SetGrupo("Rendimentos Sujeitos à Tributação Exclusiva");
    valor.SetSubGrupo("Deduções");
    valor.SetSubOrdem(++subOrdem);
    valor.SetDescrValor(descricao);
    if (FEscrituracao != 2) {
      switch (subOrdem) {
        case 1:
          valor.SetValorTavirel(itens({42}, true));
          valor.SetValoreSocial(SomarS5002({42}));
          break;
        case 3:
          valor.SetValorTavirel(itens({47}, false));
          valor.SetValoreSocial(SomarS5002({47}));
          break;
        case 4:
          valor.SetValorTavirel(itens({62}, false));
          valor.SetValoreSocial(SomarS5002({62}));
          break;
        case 5: {
          fw::TnDecimal tavirel;
          if (FDataSetBaseTavirel) {
            FiltrarPessoa("TIPOCALCULO IN (" + std::to_string(kTipoCalculo13IntegralIRRF) + " , " +
                              std::to_string(kTipoCalculo13AdiantamentoIRRF) + " , 0) " +
                              FiltroEstruturas({"98.07.03"}, true),
                          *FDataSetBaseTavirel);
            FiltrarTipoCalculo(*FDataSetBaseTavirel);
            tavirel = SomarValores("VALORTAVIREL", *FDataSetBaseTavirel);
          }
          // The Tavirel deduction counts only if position 18 found a 13th salary; the S-5002 side
          // below is set either way.
          valor.SetValorTavirel(FTemDecimo ? tavirel : fw::TnDecimal());
          fw::TnClientDataSet& dep = PegarCdsDedDepen5002();
          FiltrarPessoa(FiltroReceita() + " AND TPREND = " + std::to_string(kTipoRenda13IRRF), dep);
          valor.SetValoreSocial(SomarValores("VALORDEP", dep));
          break;
        }
        case 6:
          valor.SetValorTavirel(itens({52}, true));
          valor.SetValoreSocial(SomarS5002({52}));
          break;
        default:
          break;
      }
    }
    FSubGruposValores.push_back(valor);
  }
}

}  // namespace ostrel
