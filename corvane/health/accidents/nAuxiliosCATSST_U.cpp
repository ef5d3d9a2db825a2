/*
 * Finds values already stored that can fill a work-accident row, along two separate paths. One
 * reads the accident's sequence 1 row and fills the null fields of another row with it. The other
 * picks a source table by the place code, brings its columns to common names and writes them over
 * the row's address. Each path also has a JSON form built on the same reader, so screen and web
 * client draw on the same query. The readers and JSON builders change nothing; CopiarCATInicial
 * and AplicarEnderecoCAT write to the row they are given.
 */
#include "nAuxiliosCATSST_U.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include <cstdint>

#include "platform/framework/dictionary/nDicionario_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/values/nValorJSON_U.h"

namespace corvane {

using namespace fw;

namespace {

// Names stay in upper case because CopiarCATInicial compares them exactly with a name it has put
// in upper case; an entry in lower case would not match and its column would be copied.
constexpr const char* kColunasCertificadoCAT[] = {
    "DATAATENDIMENTO", "HORAATENDIMENTO",     "HOUVEINTERNACAO",     "AFASTTRATAMENTO",
    "DURACAOTRATAMENTO", "CODIGOLESAO",       "DESCRICAOCOMPLESAO",  "DIAGNOSTICOPROVAVEL",
    "CODIGOCID",       "OBSATESTADOMEDICO",   "CODIGOCORPOCLINICO"};

TnValor ValorEnderecoCAT(const TnClientDataSet& ds, const char* campo) { return ds.FieldByName(campo).Valor(); }

}  // namespace

// Type 2 under the newer layout gives 2 + 1 + 11 = 14 names; any other combination gives 13. A
// death communication can therefore still take ULTIMODIATRAB from the initial CAT.
std::vector<std::string> ColunasExcluidasReabertura(int tipoCat, bool leiauteNT062022) {
  std::vector<std::string> excluidas{"SEQ", "TIPOCAT"};
  if (leiauteNT062022 && tipoCat == kTipoCATReabertura) excluidas.emplace_back("ULTIMODIATRAB");
  excluidas.insert(excluidas.end(), std::begin(kColunasCertificadoCAT), std::end(kColunasCertificadoCAT));
  return excluidas;
}

std::unique_ptr<TnClientDataSet> LerCATInicial(const TnAcidenteCAT& a) {
  return ExecutarSQL(
      "SELECT * FROM FUNCCATSST WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND DATACAT = :D AND "
      "NUMEROACIDENTE = :A AND SEQ = 1",
      {{"E", a.empresa}, {"C", a.contrato}, {"D", a.dataCat}, {"A", a.acidente}}, 1);
}

int CopiarCATInicial(TnClientDataSet& destino, const TnClientDataSet& inicial, const std::vector<std::string>& excluidas) {
  if (inicial.IsEmpty()) return 0;
  int copiados = 0;
  for (int i = 0; i < inicial.FieldCount(); ++i) {
    const TnField& origem = inicial.Fields(i);
    const std::string nome = EmMaiusculas(origem.Nome());
    // A null source is skipped before the target is looked up, so the count covers real values
    // alone.
    if (origem.EhNulo() || std::find(excluidas.begin(), excluidas.end(), nome) != excluidas.end()) continue;
    TnField* alvo = destino.FindField(nome);
    // A column the target lacks is passed over, and a field that already holds a value keeps it,
    // so what the user typed wins over the initial CAT.
    if (!alvo || !alvo->EhNulo()) continue;
    alvo->DefinirValor(origem.Valor());
    ++copiados;
  }
  return copiados;
}

std::optional<TnEnderecoCAT> EnderecoDoLocal(int local, int empresa, int contrato, int outraEmpresa) {
  std::unique_ptr<TnClientDataSet> fonte;
  if (local == kLocalAcidEstabEmpregador) {
    // A contract without a workplace row searches for establishment 0; if that finds nothing, the
    // address comes back with every part null.
    const std::optional<int> estab = EstabelecimentoUltimoLocal(empresa, contrato);
    // The aliases give both source tables the same column names, which lets the single return at
    // the end serve either query.
    fonte = ExecutarSQL(
        "SELECT CODIGOTIPOLOGRAD, ENDERECOESTAB AS ENDERECO, NUMENDERESTAB AS NUMERO, COMPLENDERESTAB AS COMPLEMENTO, "
        "BAIRROENDERESTAB AS BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEPENDERESTAB AS CEP FROM ESTAB WHERE CODIGOEMPRESA = :E "
        "AND CODIGOESTAB = :S",
        {{"E", empresa}, {"S", estab.value_or(0)}}, 1);
  } else if (local == kLocalAcidTerceiros) {
    fonte = ExecutarSQL(
        "SELECT CODIGOTIPOLOGRAD, ENDEROUTEMP AS ENDERECO, NUMEROENDER AS NUMERO, COMPLENDER AS COMPLEMENTO, "
        "BAIRROOUTEMP AS BAIRRO, SIGLAESTADO, CODIGOMUNIC, CEP FROM OUTRAEMPRESA WHERE CODIGOOUTEMP = :O",
        {{"O", outraEmpresa}}, 1);
  } else {
    return std::nullopt;
  }
  // A place that has a source but no row yields an empty address, not nullopt; callers use the
  // difference between the two.
  if (fonte->IsEmpty()) return TnEnderecoCAT{};
  return TnEnderecoCAT{ValorEnderecoCAT(*fonte, "CODIGOTIPOLOGRAD"), ValorEnderecoCAT(*fonte, "ENDERECO"), ValorEnderecoCAT(*fonte, "NUMERO"),
                       ValorEnderecoCAT(*fonte, "COMPLEMENTO"),      ValorEnderecoCAT(*fonte, "BAIRRO"),   ValorEnderecoCAT(*fonte, "SIGLAESTADO"),
                       ValorEnderecoCAT(*fonte, "CODIGOMUNIC"),      ValorEnderecoCAT(*fonte, "CEP")};
}

// Apart from the street type, blanks overwrite too, so parts of an earlier address do not mix with
// the new one. A null or zero street type leaves the row's own in place.
void AplicarEnderecoCAT(TnClientDataSet& ds, const TnEnderecoCAT& e) {
  if (!e.tipoLograd.EhNulo() && e.tipoLograd.ComoInteger() > 0) ds.FieldByName("CODIGOTIPOLOGRAD").DefinirValor(e.tipoLograd);
  auto texto = [](const TnValor& v) { return v.EhNulo() ? std::string() : std::string(ApararEspacos(v.ComoString())); };
  ds.FieldByName("ENDERECO").DefinirValor(texto(e.endereco));
  const std::string numero = texto(e.numero);
  const std::string digitos = SomenteDigitos(numero);
  // "1578-A" is stored as 1578, while "S/N" has no digits and clears the field. Nine digits reach
  // at most 999999999, which fits a 32-bit integer; ten might not.
  if (digitos.empty() || digitos.size() > 9) ds.FieldByName("NUMERO").Clear();
  else ds.FieldByName("NUMERO").DefinirValor(InteiroDeTextoOuZero(digitos));
  ds.FieldByName("COMPLEMENTO").DefinirValor(texto(e.complemento));
  ds.FieldByName("BAIRRO").DefinirValor(texto(e.bairro));
  ds.FieldByName("SIGLAESTADO").DefinirValor(texto(e.estado));
  // The field takes a 16-bit value, so municipality codes have to stay within 32767.
  ds.FieldByName("CODIGOMUNIC").DefinirValor(static_cast<std::int16_t>(e.municipio.EhNulo() ? 0 : e.municipio.ComoInteger()));
  ds.FieldByName("CEP").DefinirValor(texto(e.cep));
}

std::string EnderecoJSON(int local, int empresa, int contrato, int outraEmpresa) {
  const std::optional<TnEnderecoCAT> e = EnderecoDoLocal(local, empresa, contrato, outraEmpresa);
  // No source answers {}, whereas a source without a row still answers all eight keys.
  if (!e) return nlohmann::json::object().dump();
  return nlohmann::json{{"CodigoTipoLograd", ValorJSON(e->tipoLograd)}, {"Endereco", ValorJSON(e->endereco)},
                        {"Numero", ValorJSON(e->numero)},                {"Complemento", ValorJSON(e->complemento)},
                        {"Bairro", ValorJSON(e->bairro)},                {"SiglaEstado", ValorJSON(e->estado)},
                        {"CodigoMunic", ValorJSON(e->municipio)},        {"Cep", ValorJSON(e->cep)}}
      .dump();
}

std::string DadosOriginaisJSON(const TnAcidenteCAT& acidente) {
  nlohmann::json resposta = nlohmann::json::object();
  const auto dicionario = TnDicionario::Instancia();
  const TnTabelaDef* tabela = dicionario ? dicionario->Tabela("FUNCCATSST") : nullptr;
  // Without a dictionary or its table definition the answer is {} and the accident is not queried.
  if (!tabela) return resposta.dump();
  const auto inicial = LerCATInicial(acidente);
  for (const TnColunaDef& c : tabela->colunas) {
    const std::string nome = EmMaiusculas(c.nome);
    // The dictionary, not the query, decides which keys appear, so the client gets the same set of
    // keys whether or not an initial CAT exists. Each dictionary column is expected in the SELECT
    // * result.
    resposta[nome] = inicial->IsEmpty() ? nlohmann::json(nullptr) : ValorJSON(inicial->FieldByName(nome).Valor());
  }
  return resposta.dump();
}

}  // namespace corvane
