#include "nCopiaSocioFuncionario_U.h"

#include <iterator>
#include <vector>

#include "platform/framework/datasets/nEscritaProtegida_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

// The partner's column and the person's field it goes into, in the order
// the company manager's lookup answers them. The name's field is the
// caller's; the inscription goes to CPFFUNC only for a CPF.
const TnColunaSocio kColunasSocio[] = {
    {"NOMESOCIO", nullptr},
    {"CODIGOTIPOLOGRAD", "CODIGOTIPOLOGRAD"},
    {"ENDERECOSOCIO", "ENDERFUNC"},
    {"NUMENDERSOCIO", "NUMEROENDER"},
    {"COMPLENDERSOCIO", "COMPLENDER"},
    {"BAIRROENDERSOCIO", "BAIRROFUNC"},
    {"SIGLAESTADO", "SIGLAESTADO"},
    {"CODIGOMUNIC", "CODIGOMUNIC"},
    {"CEPENDERSOCIO", "CEPFUNC"},
    {"DDDFONE", "DDDFONE"},
    {"NUMEROFONE", "NUMEROFONE"},
    {"RAMAL", "RAMALFONE"},
    {"EMAIL", "ENDERELETR"},
    {"TIPOINSCR", ""},
    {"INSCRFEDERAL", "CPFFUNC"},
    {"PISSOCIO", "PISFUNC"},
    {"NUMEROINSCRINSS", "NUMEROINSCRINSS"},
    {"DATANASC", "DATANASC"},
    {"SIGLAESTADONASC", "SIGLAESTADONASC"},
    {"CODIGOMUNICNASC", "CODIGOMUNICNASC"},
    {"ESTADOCIVIL", "ESTADOCIVIL"},
    {"GRAUINSTR", "GRAUINSTR"},
    {"NUMERORG", "NUMERORG"},
    {"CODIGOORGAOEMISSORRG", "CODIGOORGAOEMISSORRG"},
    {"SIGLAESTADORG", "SIGLAESTADORG"},
    {"TITULOELEITORNUMERO", "TITELEIT"},
    {"TITULOELEITORZONA", "ZONATITELEIT"},
    {"TITULOELEITORSECAO", "SECAOTITELEIT"},
    {"DATAINICIOSOCIO", "DATAADM"},
    {"DATARG", "EMISSRG"},
};

std::string TextoDe(const TnField& f) { return f.EhNulo() ? std::string() : f.ComoString(); }

}  // namespace

TnOrigemCopia PerguntarOrigemCopia(const TnClientDataSet& ds, const char* pergunta) {
  if (ds.State() != TnDataSetState::dsInsert) {
    nShowMessage(kMsgCopiarSoIncluindo);
    return TnOrigemCopia::Nenhuma;
  }
  return nMessageDlg(pergunta, TnTipoDialogo::Aviso, {kLegendaSocios, kLegendaFuncionarios}) == 1
             ? TnOrigemCopia::Funcionario
             : TnOrigemCopia::Socio;
}

void CopiarSocioOuFuncionario(TnDMClientDataSet& dm, std::string_view campoNome, const std::function<void()>& deSocio,
                              const std::function<void()>& deFuncionario, const char* pergunta) {
  switch (PerguntarOrigemCopia(dm.nClientDataSet(), pergunta)) {
    case TnOrigemCopia::Nenhuma: return;
    case TnOrigemCopia::Socio: deSocio(); break;
    case TnOrigemCopia::Funcionario: deFuncionario(); break;
  }
  dm.EntrarCampo(campoNome);
}

std::optional<TnLinhaConsulta> EscolherSocio() {
  return EscolherDaConsulta(kClasseConsultaSocio, kLegendaSocios, [](const TnClientDataSet& s) {
    return TextoDe(s.FieldByName("NOMESOCIO"));
  });
}

std::optional<TnLinhaConsulta> EscolherFuncionario() {
  return EscolherDaConsulta(kClasseConsultaFuncionarioTudo, kLegendaFuncionarios, [](const TnClientDataSet& f) {
    return TextoDe(f.FieldByName("CODIGOEMPRESA")) + " / " + TextoDe(f.FieldByName("CODIGOFUNCCONTR")) + " - " +
           TextoDe(f.FieldByName("NOMEFUNC"));
  });
}


const std::vector<TnColunaSocio>& ColunasSocio() {
  static const std::vector<TnColunaSocio> colunas(std::begin(kColunasSocio), std::end(kColunasSocio));
  return colunas;
}

bool SocioComCPF(const TnLinhaConsulta& socio) {
  const TnValor tipoInscr = ValorDaLinha(socio, "TIPOINSCR");
  return !tipoInscr.EhNulo() && tipoInscr.ComoInteger() == kInscricaoSocioCPF;
}

void CopiarSocio(TnClientDataSet& ds, const TnLinhaConsulta& socio, std::string_view campoNome) {
  if (!ds.EmEdicao()) ds.Edit();
  const bool ehCPF = SocioComCPF(socio);
  for (const TnColunaSocio& c : kColunasSocio) {
    if (c.pessoa && !*c.pessoa) continue;
    const TnValor valor = ValorDaLinha(socio, c.socio);
    if (valor.EhNulo()) continue;
    const std::string_view destino = c.pessoa ? std::string_view(c.pessoa) : campoNome;
    if (IguaisSemCaixa(destino, "CPFFUNC") && !ehCPF) continue;
    if (TnField* f = ds.FindField(destino)) DefinirValorProtegido(*f, valor);
  }
}

bool PreencherComPessoa(TnClientDataSet& ds, const TnValor& codigoFuncPessoa) {
  const auto pessoa = ExecutarSQL("SELECT P.* FROM FUNCPESSOA P WHERE P.CODIGOFUNCPESSOA = :CODIGOFUNCPESSOA",
                                  {{"CODIGOFUNCPESSOA", codigoFuncPessoa}}, 1);
  if (pessoa->IsEmpty()) return false;
  if (!ds.EmEdicao()) ds.Edit();
  for (int i = 0; i < pessoa->FieldCount(); ++i)
    if (TnField* f = ds.FindField(pessoa->Fields(i).Nome())) DefinirValorProtegido(*f, pessoa->Fields(i).Valor());
  if (TnField* nome = ds.FindField("NOMEFUNCGRAVA")) DefinirValorProtegido(*nome, pessoa->FieldByName("NOMEFUNC").Valor());
  return true;
}

bool EmpresaCalculaProfessores(int codigoEmpresa) {
  const TnValor calcula = PegarValorCampo("CFGEMPRESARUV", "UTILCALCPROF", "CODIGOEMPRESA = :CODIGOEMPRESA",
                                          {{"CODIGOEMPRESA", codigoEmpresa}});
  return !calcula.EhNulo() && ApararEspacos(calcula.ComoString()) == "1";
}

}  // namespace corvane
