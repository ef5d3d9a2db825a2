#include "nTrabalhadorSemCadastro_U.h"

#include "nChavesTransacao_U.h"
#include "nEscritorBase_U.h"
#include "nEventoPeriodico_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nParametrosSQL_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

// The employer's tax classifications of the rural producers, which say the
// nature of the activity.
constexpr int kClassifTribProdutorRuralPF = 6;
constexpr int kClassifTribProdutorRuralPJ = 7;

}  // namespace

bool CategoriaComInicioOpcional(int c) {
  const int grupo = c / 100;
  const bool doLeiaute = grupo == 2 || c == 304 || c == 305 || grupo == 4 || grupo == 5 || grupo == 7 || c == 902;
  if (!doLeiaute) return false;
  switch (c) {
    case 201: case 202: case 304: case 305: case 401: case 410: case 721: case 722: case 723: case 731: case 734:
    case 738: case 761: case 771: case 902:
      return false;
    default:
      return true;
  }
}

bool ContratoSemCadastroESocial(const TnPedidoEvento& p, int codigoFuncContr, int codCateg) {
  return CategoriaComInicioOpcional(codCateg) &&
         !TemTransacaoDoContrato(*p.conexao, p.codigoEmpresa, "S-2300", codigoFuncContr);
}

std::string CBODoContrato(const TnPedidoEvento& p, int codigoFuncContr, const TnData& data) {
  const std::string base =
      "SELECT C.CBO FROM FUNCCARGO F JOIN CARGO C ON C.CODIGOCARGO = F.CODIGOCARGO WHERE F.CODIGOEMPRESA = :E AND "
      "F.CODIGOFUNCCONTR = :F ";
  const TnParametros parametros{{"E", p.codigoEmpresa}, {"F", codigoFuncContr}, {"D", data}};
  auto ds = p.conexao->Abrir(base + "AND F.DATAINICIAL <= :D ORDER BY F.DATAINICIAL DESC", parametros, 1);
  if (ds->IsEmpty()) ds = p.conexao->Abrir(base + "ORDER BY F.DATAINICIAL", parametros, 1);
  const std::string cbo = ds->IsEmpty() ? std::string() : SoDigitos(TextoAparado(*ds, "CBO"));
  if (cbo.size() != 6)
    FalharCampo(p, "CARGO", "CBO",
                "do cargo do contrato " + std::to_string(codigoFuncContr) +
                    " (sem o evento S-2300, o S-1200 informa o CBO em infoComplCont) não informado ou sem 6 dígitos");
  return cbo;
}

void EscreverInfoComplCont(TnDocumentoXMLEvento::TnNo dmDev, const std::string& codCBO, int classifTrib) {
  auto cont = dmDev.Filho("infoComplCont");
  cont.Texto("codCBO", codCBO);
  // The rural producers say the nature of the activity: rural.
  if (classifTrib == kClassifTribProdutorRuralPF || classifTrib == kClassifTribProdutorRuralPJ)
    cont.Texto("natAtividade", "2");
}

void EscreverInfoComplem(TnDocumentoXMLEvento::TnNo trabalhador, const TnPedidoEvento& p, std::string_view cpf) {
  TnParametros parametros{{"E", p.codigoEmpresa}};
  AdicionarCPF(parametros, std::string(cpf));
  auto ds = p.conexao->Abrir(
      "SELECT C.CODIGOFUNCCONTR, S.NOMEFUNC, S.DATANASC FROM FUNCCONTRATO C JOIN FUNCPESSOA S ON S.CODIGOFUNCPESSOA = "
      "C.CODIGOFUNCPESSOA WHERE C.CODIGOEMPRESA = :E AND S.CPFFUNC IN (:CPF, :CPFMASCARA) ORDER BY C.CODIGOFUNCCONTR",
      parametros);
  if (ds->IsEmpty()) return;
  for (ds->First(); !ds->Eof(); ds->Next())
    if (TemTransacaoAdmissao(*p.conexao, p.codigoEmpresa, InteiroOuZero(*ds, "CODIGOFUNCCONTR"))) return;
  ds->First();
  const std::string nome = TextoAparado(*ds, "NOMEFUNC");
  if (nome.size() < 2) FalharCampo(p, "FUNCPESSOA", "NOMEFUNC", "do trabalhador sem cadastro no eSocial não informado");
  if (ds->FieldByName("DATANASC").EhNulo())
    FalharCampo(p, "FUNCPESSOA", "DATANASC", "do trabalhador sem cadastro no eSocial não informada");
  trabalhador.Filho("infoComplem")
      .Texto("nmTrab", nome.substr(0, 70))
      .Texto("dtNascto", DataESocial(ds->FieldByName("DATANASC").ComoData()));
}

}  // namespace bookkeeping
