#include "nValidacaoPessoa_U.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nErrosCampos_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace payroll {

using namespace fw;

namespace {

class TnRegrasPessoa {
 public:
  explicit TnRegrasPessoa(const TnClientDataSet& ds) : ds_(ds) {}

  // The field's letters and digits; empty when absent or null.
  std::string Digitado(std::string_view campo) const {
    const TnField* f = ds_.FindField(campo);
    return f && !f->EhNulo() ? RemoveEditFormat(f->ComoString()) : std::string();
  }
  const TnField* Data(std::string_view campo) const {
    const TnField* f = ds_.FindField(campo);
    return f && !f->EhNulo() ? f : nullptr;
  }
  void Falha(std::string_view campo, std::string mensagem) {
    erros_.push_back({std::string(campo), std::move(mensagem)});
  }
  void Numero(std::string_view campo, bool (*valido)(std::string_view), const char* mensagem) {
    const std::string n = Digitado(campo);
    if (!n.empty() && !valido(n)) Falha(campo, mensagem);
  }
  // depois must not come before antes, when both are given.
  void NaoAntes(std::string_view depois, std::string_view antes, const std::string& mensagem) {
    const TnField* a = Data(antes);
    const TnField* d = Data(depois);
    if (a && d && d->ComoData() < a->ComoData()) Falha(depois, mensagem);
  }
  std::vector<TnErroCampo> erros_;

 private:
  const TnClientDataSet& ds_;
};

}  // namespace

bool EhEnderecoEletronico(std::string_view texto) {
  const std::size_t arroba = texto.find('@');
  if (arroba == 0 || arroba == std::string_view::npos || texto.find('@', arroba + 1) != std::string_view::npos)
    return false;
  if (texto.find_first_of(" \t\r\n") != std::string_view::npos) return false;
  const std::string_view dominio = texto.substr(arroba + 1);
  const std::size_t ponto = dominio.rfind('.');
  return ponto != std::string_view::npos && ponto > 0 && ponto + 1 < dominio.size() &&
         dominio.find("..") == std::string_view::npos;
}

namespace {

std::vector<TnErroCampo> ErrosFuncPessoa(const TnClientDataSet& ds) {
  TnRegrasPessoa r(ds);
  if (const TnField* nome = ds.FindField("NOMEFUNC"); nome && !nome->EhNulo()) {
    if (nome->ComoString().find_first_of("0123456789") != std::string::npos)
      r.Falha("NOMEFUNC", "O nome não pode conter números.");
  }
  r.Numero("CPFFUNC", ValidarCPF, kMsgCPFInvalido);
  r.Numero("PISFUNC", ValidaPIS, kMsgPISInvalido);
  r.Numero("TITELEIT", ValidarTituloEleitor, kMsgTituloEleitorInvalido);
  if (const TnField* nasc = r.Data("DATANASC")) {
    if (nasc->ComoData() > TnData::Hoje())
      r.Falha("DATANASC", "A Data de Nascimento não pode ser posterior à data atual.");
    else if (nasc->ComoData().Ano() < 1900)
      r.Falha("DATANASC", kMsgDataNascimentoInvalida);
  }
  r.NaoAntes("DATACADPIS", "DATANASC", "A Data de Cadastro do PIS não pode ser anterior à Data de Nascimento.");
  r.NaoAntes("EMISSRG", "DATANASC", "A Data de Emissão do RG não pode ser anterior à Data de Nascimento.");
  r.NaoAntes("VALIDCNH", "EXPEDICAOCNH", "A Validade da CNH não pode ser anterior à sua Data de Expedição.");
  r.NaoAntes("VALIDRNE", "EXPEDICAORNE", "A Validade do RNE não pode ser anterior à sua Data de Expedição.");
  if (const TnField* email = ds.FindField("ENDERELETR"); email && !email->EhNulo()) {
    const std::string texto(ApararEspacos(email->ComoString()));
    if (!texto.empty() && !EhEnderecoEletronico(texto)) r.Falha("ENDERELETR", "Endereço eletrônico inválido!");
  }
  return std::move(r.erros_);
}

}  // namespace

void ValidarDadoFuncPessoa(const TnClientDataSet& ds) { LancarErrosCampos(ErrosFuncPessoa(ds)); }

void ColetarErrosFuncPessoa(const TnClientDataSet& ds, std::vector<TnErroCampo>& erros) {
  for (TnErroCampo& e : ErrosFuncPessoa(ds)) {
    const bool jaRecusado = std::any_of(erros.begin(), erros.end(),
                                        [&](const TnErroCampo& x) { return IguaisSemCaixa(x.campo, e.campo); });
    if (!jaRecusado) erros.push_back(std::move(e));
  }
}

void ValidarCampoFuncPessoa(const TnClientDataSet& ds, std::string_view campo) {
  std::vector<TnErroCampo> doCampo;
  for (TnErroCampo& e : ErrosFuncPessoa(ds))
    if (IguaisSemCaixa(e.campo, campo)) doCampo.push_back(std::move(e));
  LancarErrosCampos(std::move(doCampo));
}

bool ValidouDataNascimentoeSocial(const std::optional<TnData>& nascimento, TnData hoje) {
  return nascimento && nascimento->Ano() > 1890 && !(hoje < *nascimento);
}

}  // namespace payroll
