/*
 * Gives the tax modules their common reads, tests and stamp. A key is a list of column names
 * joined by semicolons, from which one function builds the SQL condition and another the
 * parameters of the same names, so both must receive the same key. The reads of a row's own IRRF
 * row rest on that pair, and the revenue code test rests on those reads. The Checar functions
 * return silently or throw an error tied to a field.
 */
#include "nRegrasTributosProcTrab_U.h"

#include <cstdint>

#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nOrigemDado_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// Refused by name because all zeros satisfies the check-digit arithmetic.
constexpr const char* kCPFZerado = "000.000.000-00";
constexpr const char* kCNPJZerado = "00.000.000/0000-00";
// Lengths include the punctuation: 123.456.789-09 has 14 characters, so the bare 11 digits are
// refused.
constexpr std::size_t kTamanhoCPFMascarado = 14;
constexpr std::size_t kTamanhoCNPJMascarado = 18;
}  // namespace

std::string TextoTrib(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : std::string(ApararEspacos(f.ComoString()));
}

TnParametros ParametrosDaChaveTrib(const TnClientDataSet& ds, std::string_view chave) {
  TnParametros p;
  for (const std::string& nome : SepararLista(chave)) {
    const TnField& f = ds.FieldByName(nome);
    // In SQL an equality with null matches nothing, so a row with an empty key column finds no
    // parent instead of a wrong one.
    if (f.EhNulo()) p.Nulo(nome, f.DataType());
    else p.Adicionar(nome, f.Valor());
  }
  return p;
}

std::string CondicaoDaChaveTrib(std::string_view chave) {
  std::string condicao;
  for (const std::string& nome : SepararLista(chave)) condicao += (condicao.empty() ? "" : " AND ") + nome + " = :" + nome;
  return condicao;
}

TnValor ColunaDoIRRFTrib(const TnClientDataSet& ds, const char* coluna) {
  return PegarValorCampo(kTabelaIRRFProcTrab, coluna, CondicaoDaChaveTrib(kChaveIRRFTrib),
                         ParametrosDaChaveTrib(ds, kChaveIRRFTrib));
}

std::optional<int> ReceitaDoIRRFTrib(const TnClientDataSet& ds) {
  const TnValor tpcr = ColunaDoIRRFTrib(ds, "TPCR");
  // Covers both a missing IRRF row and one whose TPCR is empty.
  if (tpcr.EhNulo()) return std::nullopt;
  return static_cast<int>(tpcr.ComoInteger());
}

void ChecarReceitaDecisaoJT(const TnClientDataSet& ds, const char* campoSequencia) {
  const auto receita = ReceitaDoIRRFTrib(ds);
  // An unknown code passes; only a code that was read and differs from 593656 is refused.
  if (receita && *receita != kTPCRDecisaoJT) throw EnField(campoSequencia, kMsgSoReceitaDecisaoJT);
}

void ChecarCPFTrib(const TnClientDataSet& ds, const char* campo) {
  const std::string cpf = TextoTrib(ds, campo);
  if (cpf.empty() || cpf == kCPFZerado || cpf.size() != kTamanhoCPFMascarado || !ValidarInscrFederal(tifCPF, cpf))
    throw EnField(campo, kMsgCPFInvalido);
}

void ChecarCNPJTrib(const TnClientDataSet& ds, const char* campo) {
  const std::string cnpj = TextoTrib(ds, campo);
  if (cnpj.empty() || cnpj == kCNPJZerado || cnpj.size() != kTamanhoCNPJMascarado ||
      !ValidarInscrFederal(tifCNPJ, cnpj))
    throw EnField(campo, kMsgCNPJInvalido);
}

bool PreenchidoTrib(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return !f.EhNulo() && !ApararEspacos(f.ComoString()).empty();
}

TnDecimal ValorOuZeroTrib(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? TnDecimal() : f.ComoDecimal();
}

int InteiroOuZeroTrib(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? 0 : static_cast<int>(f.ComoInteger());
}

void ChecarPositivoTrib(const TnClientDataSet& ds, const char* campo, const std::string& mensagem) {
  // An empty field passes, while 0.00 and negative amounts are refused. The filled test must come
  // first, because ValorOuZeroTrib turns empty into 0.
  if (PreenchidoTrib(ds, campo) && ValorOuZeroTrib(ds, campo) <= TnDecimal()) throw EnField(campo, mensagem);
}

void DeixarPaisAoModulo(TnDMClientDataSet& dm, std::initializer_list<const char*> campos) {
  for (const char* campo : campos) {
    // The flag is cleared in the definition and also in the live field, if the dataset already has
    // it.
    dm.GetDefinicao(campo).SetRequired(false);
    if (TnField* f = dm.nClientDataSet().FindField(campo)) f->Required = false;
  }
}

void CarimbarTributoProcTrab(TnDMClientDataSet& dm) {
  TnClientDataSet& ds = dm.nClientDataSet();
  if (!ds.EmEdicao()) return;
  // Opening a row for editing without changing it keeps the earlier user and time.
  if (ds.State() == TnDataSetState::dsInsert || ds.HouveAlteracoes()) {
    ds.FieldByName("CODIGOUSUARIO").DefinirValor(static_cast<std::int16_t>(PegarCodigoUsuario()));
    ds.FieldByName("DATAHORALCTO").DefinirValor(TnDataHora::Agora());
  }
  // Written after HouveAlteracoes was asked, so this assignment cannot count as the user's change
  // in the same call.
  ds.FieldByName("ORIGEMDADO").DefinirValor(static_cast<std::int16_t>(kOrigemDigitado));
}

void TnDMTributoProcTrab::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  // A null field stands for the new row as a whole; calls for a single field do not stamp.
  if (!campo) CarimbarTributoProcTrab(*this);
}

void TnDMTributoProcTrab::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  // After the base step, so that changes made there are already in the row when it is stamped.
  CarimbarTributoProcTrab(*this);
}

}  // namespace corvane
