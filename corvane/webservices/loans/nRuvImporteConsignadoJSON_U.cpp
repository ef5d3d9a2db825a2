/*
 * Imports loans from a JSON list, taken from a file or from the loan service. Importar first
 * requires a valid certificate, then picks the source, and both sources pass through Converter,
 * which turns each element into a record. The element's fields are read as text and then parsed,
 * so a number may come quoted or bare.
 */
#include "nRuvImporteConsignadoJSON_U.h"

#include <stdexcept>

#include "corvane/webservices/loans/nRuvAPIeConsignadoServico_U.h"
#include "platform/framework/interface/nAviso_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/npqPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

// A value's text: a string as it is, a number as written.
std::string TextoJsonConsignado(const nlohmann::json& objeto, const std::string& chave, bool opcional = false) {
  const auto it = objeto.find(chave);
  // An absent key and a null value count as the same: empty text when optional, an error naming
  // the key otherwise.
  if (it == objeto.end() || it->is_null()) {
    if (opcional) return {};
    throw std::invalid_argument("chave \"" + chave + "\" ausente ou nula");
  }
  if (it->is_string()) return it->get<std::string>();
  // dump gives the bare text, 150.5 as "150.5" and true as "true". Objects and arrays fall through
  // to the error.
  if (it->is_number() || it->is_boolean()) return it->dump();
  throw std::invalid_argument("chave \"" + chave + "\" com valor de tipo inválido");
}

TnDecimal NumeroJsonConsignado(const nlohmann::json& objeto, const std::string& chave) {
  const std::string texto = TextoJsonConsignado(objeto, chave);
  const auto valor = TnDecimal::LerMaquina(texto);
  if (!valor) throw std::invalid_argument("chave \"" + chave + "\" não é um número");
  return *valor;
}

}  // namespace

// UTILIZAROUTORGA chooses between the grantee's certificate and the company's own, and the expiry
// tested is that of the chosen one. It must be later than today, so a certificate that expires
// today is refused. No matching row gives a null value.
bool CertificadoValidoConsignado(int codigoEmpresa) {
  const TnValor v = PegarValorCampo(
      "ESOCIALCFG E LEFT JOIN OUTORGADO O ON O.CODIGOEMPRESA = E.CODIGOEMPRESA LEFT JOIN CERTIFICADOOUTORGA C ON "
      "C.CODIGOCERTIFICADOOUTORGA = O.CODIGOCERTIFICADOOUTORGA",
      "CASE WHEN E.UTILIZAROUTORGA = :SIM THEN C.CERTIFDIGITAL ELSE E.CERTIFDIGITAL END",
      "E.CODIGOEMPRESA = :EMPRESA AND ((E.UTILIZAROUTORGA = :SIM2 AND C.CERTIFDIGITALVENC > :HOJE) OR "
      "(E.UTILIZAROUTORGA = :NAO AND E.CERTIFDIGITALVENC > :HOJE2))",
      {{"SIM", "1"}, {"SIM2", "1"}, {"NAO", "0"}, {"EMPRESA", codigoEmpresa}, {"HOJE", TnData::Hoje()},
       {"HOJE2", TnData::Hoje()}});
  return !v.EhNulo() && !ApararEspacos(v.ComoString()).empty();
}

bool EhArquivoJSONConsignado(std::string_view nome) {
  constexpr std::string_view kExtensao = ".json";
  // The size is checked first because the subtraction would wrap around on a shorter name. Case is
  // ignored, so "LOANS.JSON" counts.
  return nome.size() >= kExtensao.size() && IguaisSemCaixa(nome.substr(nome.size() - kExtensao.size()), kExtensao);
}

TNruveConsignadoRegistro RegistroJSONConsignado(const nlohmann::json& o) {
  if (!o.is_object()) throw std::invalid_argument("o elemento não é um objeto");
  // One key decides the spelling for all the grouped fields of the element; the two spellings
  // cannot be mixed within it.
  const bool plana = o.contains("ifConcessoraCodigo");
  // "ifConcessora" and "codigo" give "ifConcessoraCodigo" in the flat spelling and
  // "ifConcessora.codigo" in the other. The dot is part of the key's name, not a path into a
  // nested object.
  const auto chave = [plana](const char* grupo, const char* parte) {
    std::string p(parte);
    if (plana) {
      // The cast to unsigned char is needed because toupper is undefined for negative values.
      p[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(p[0])));
      return std::string(grupo) + p;
    }
    return std::string(grupo) + "." + p;
  };
  const auto texto = [&o](const std::string& k) { return TextoJsonConsignado(o, k); };
  TNruveConsignadoRegistro r;
  r.IfConcessoraCodigo = texto(chave("ifConcessora", "codigo"));
  r.IfConcessoraDescricao = texto(chave("ifConcessora", "descricao"));
  r.Contrato = texto("contrato");
  r.CPF = texto("cpf");
  r.Matricula = texto("matricula");
  r.InscricaoEmpregadorCodigo = InteiroConsignado(texto(chave("inscricaoEmpregador", "codigo")));
  r.InscricaoEmpregadorDescricao = texto(chave("inscricaoEmpregador", "descricao"));
  r.NumeroInscricaoEmpregador = texto("numeroInscricaoEmpregador");
  r.NomeTrabalhador = texto("nomeTrabalhador");
  r.NomeEmpregador = texto("nomeEmpregador");
  r.DataInicioContrato = DataConsignado(texto("dataInicioContrato"));
  r.DataFimContrato = DataConsignado(texto("dataFimContrato"));
  r.CompetenciaInicioDesconto = CompetenciaConsignado(texto("competenciaInicioDesconto"));
  r.CompetenciaFimDesconto = CompetenciaConsignado(texto("competenciaFimDesconto"));
  r.TotalParcelas = NumeroJsonConsignado(o, "totalParcelas");
  r.ValorParcela = NumeroJsonConsignado(o, "valorParcela");
  r.ValorEmprestimo = NumeroJsonConsignado(o, "valorEmprestimo");
  r.ValorLiberado = NumeroJsonConsignado(o, "valorLiberado");
  // These two counts are the only fields that may be absent or null; InteiroConsignado then
  // receives empty text.
  r.QtdPagamentos = InteiroConsignado(TextoJsonConsignado(o, "quantidadePagamentos", true));
  r.QtdEscrituracoes = InteiroConsignado(TextoJsonConsignado(o, "quantidadeEscrituracoes", true));
  r.CategoriaTrabalhadorCodigo = InteiroConsignado(texto(chave("categoriaTrabalhador", "codigo")));
  r.CategoriaTrabalhadorDescricao = texto(chave("categoriaTrabalhador", "descricao"));
  r.Competencia = CompetenciaConsignado(texto("competencia"));
  r.InscricaoEstabelecimentoCodigo = InteiroConsignado(texto(chave("inscricaoEstabelecimento", "codigo")));
  r.InscricaoEstabelecimentoDescricao = texto(chave("inscricaoEstabelecimento", "descricao"));
  r.NumeroInscricaoEstabelecimento = texto("numeroInscricaoEstabelecimento");
  // Required here, while the CSV listing has no such column.
  r.DataAdmissao = DataConsignado(texto("dataAdmissao"));
  return r;
}

void TnRuvImporteConsignadoJSON::Converter(const nlohmann::json& lista, TnListaConsignado& destino) {
  // Tested before the conversion, which indexes the list by position.
  if (!lista.is_array()) throw std::invalid_argument("O conteúdo não é uma lista JSON de empréstimos.");
  ConverterComProgresso(
      lista.size(), [&lista](std::size_t i) { return RegistroJSONConsignado(lista[i]); },
      [](std::size_t i) { return "Elemento " + std::to_string(i + 1) + " da lista: "; }, destino);
}

std::optional<TnListaConsignado> TnRuvImporteConsignadoJSON::Importar() {
  // Without a parameter panel the company is 0.
  const int empresa = params_ ? params_->Param("pCodigoEmpresa").Valor().ComoInteger() : 0;
  // Applies to both sources, so even a local file is refused without a certificate. Returning
  // nothing means the import did not run; an empty list means it ran and found no loans.
  if (!CertificadoValidoConsignado(empresa)) {
    if (aviso_) aviso_->AddInconsistencia(kMsgCertificadoConsignado, std::to_string(empresa));
    return std::nullopt;
  }
  TnListaConsignado lista;
  const std::string arquivo = TextoParam("pArquivoAbrir");
  // A blank name or one with another extension does not fail: it leads to the service below.
  if (!arquivo.empty() && EhArquivoJSONConsignado(arquivo)) {
    // parse throws on malformed text, and Converter throws when the content is not a list.
    Converter(nlohmann::json::parse(TextoArquivoConsignado(arquivo)), lista);
    return lista;
  }
  TnRuvAPIeConsignadoServico servico;
  servico.SetCodigoEmpresa(empresa);
  servico.SetCompetencia(params_->Param("pCompet").AsDate());
  servico.SetLimparComandos(TextoParam("pLimparComandos"));
  // An answer that is missing or not a list is passed over here instead of throwing, and ends in
  // the notice for an empty result.
  if (const auto registros = servico.Execute(); registros && registros->is_array()) Converter(*registros, lista);
  // Reached only on the service path; an empty list from a file returns earlier without a notice.
  if (lista.empty() && aviso_) aviso_->AddAviso(kMsgNenhumResultadoConsignado, std::to_string(empresa));
  return lista;
}

}  // namespace corvane
