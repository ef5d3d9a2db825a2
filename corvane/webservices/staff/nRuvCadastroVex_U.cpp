#include "nRuvCadastroVex_U.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "corvane/webservices/staff/nVexAPIFuncoes_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace corvane {

using namespace fw;

namespace {

std::string Chave(const std::string& campo) {
  std::string chave = campo.substr(1);
  if (!chave.empty()) chave[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(chave[0])));
  return chave;
}

std::string Texto(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : f.ComoString();
}

std::string DataJson(const TnClientDataSet& ds, const char* campo) {
  const TnField& f = ds.FieldByName(campo);
  return f.EhNulo() ? std::string() : GetDateToJson(f.ComoData());
}

}  // namespace

std::string MascararDocumentoVex(int tipo, const std::string& texto) {
  if (texto.empty()) return {};
  switch (tipo) {
    case 0:
      return FormatarInscrFederal(tifCPF, SomenteDigitos(texto));
    case 1:
      return FormatarInscrFederal(tifCNPJ, RemoveEditFormat(texto));
    case 3: {
      const std::string digitos = SomenteDigitos(texto);
      return digitos.size() == 11 ? FormatarConteudoMascara(digitos, kMascaraPIS) : texto;
    }
    default:
      return texto;
  }
}

std::string TnRuvCadastroVex::ToJson() const {
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [campo, valor] : Campos())
    if (!valor.empty()) json[Chave(campo)] = valor;
  json["ativo"] = FAtivo;
  return json.dump();
}

IVex& TAdmissaoVex::FromDataSet(const TnClientDataSet& ds) {
  FInscricaoFederal = MascararDocumentoVex(1, Texto(ds, "INSCRFEDERAL"));
  FNomeFuncionario = Texto(ds, "NOMEFUNC");
  FCpfFuncionario = MascararDocumentoVex(0, Texto(ds, "CPFFUNC"));
  FDataAdmissao = DataJson(ds, "DATAREGISTRO");
  if (FAtivo) {
    FPisFuncionario = MascararDocumentoVex(3, Texto(ds, "PISFUNC"));
    FDescricaoCargo = Texto(ds, "DESCRCARGO");
    FCodigoContrato = Texto(ds, "CODIGOFUNCCONTR");
    FCodigoOrganograma = Texto(ds, "CLASSIFORGAN");
    FEscalaFuncionario = Texto(ds, "CODIGOESCALA");
  }
  return *this;
}

std::vector<std::pair<std::string, std::string>> TAdmissaoVex::Campos() const {
  return {{"FInscricaoFederal", FInscricaoFederal}, {"FNomeFuncionario", FNomeFuncionario},
          {"FCpfFuncionario", FCpfFuncionario},     {"FPisFuncionario", FPisFuncionario},
          {"FDataAdmissao", FDataAdmissao},         {"FDescricaoCargo", FDescricaoCargo},
          {"FCodigoContrato", FCodigoContrato},     {"FCodigoOrganograma", FCodigoOrganograma},
          {"FEscalaFuncionario", FEscalaFuncionario}};
}

IVex& TnRuvAfastamentoVex::FromDataSet(const TnClientDataSet& ds) {
  FInscricaoFederal = MascararDocumentoVex(1, Texto(ds, "INSCRFEDERAL"));
  FDataAfastamento = DataJson(ds, "DATAREGISTRO");
  FDataTermino = DataJson(ds, "DATATERMINO");
  FNomeFuncionario = Texto(ds, "NOMEFUNC");
  FCpfFuncionario = MascararDocumentoVex(0, Texto(ds, "CPFFUNC"));
  FDataAdmissao = DataJson(ds, "DATAADM");
  if (FAtivo) {
    FDescricaoSituacao = Texto(ds, "DESCRSIT");
    FCodigoContrato = Texto(ds, "CODIGOFUNCCONTR");
  }
  return *this;
}

std::vector<std::pair<std::string, std::string>> TnRuvAfastamentoVex::Campos() const {
  return {{"FInscricaoFederal", FInscricaoFederal}, {"FDataAfastamento", FDataAfastamento},
          {"FDataTermino", FDataTermino},           {"FNomeFuncionario", FNomeFuncionario},
          {"FCpfFuncionario", FCpfFuncionario},     {"FDataAdmissao", FDataAdmissao},
          {"FDescricaoSituacao", FDescricaoSituacao}, {"FCodigoContrato", FCodigoContrato}};
}

}  // namespace corvane
